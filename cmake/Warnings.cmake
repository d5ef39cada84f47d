# One place for the flags every target of ours gets.
add_library(scrappers_flags INTERFACE)
target_compile_options(scrappers_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  -Wformat=2 -Wimplicit-fallthrough)
if(SCRAPPERS_WERROR)
  target_compile_options(scrappers_flags INTERFACE -Werror)
endif()
if(SCRAPPERS_FUZZ)
  target_compile_options(scrappers_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(scrappers_flags INTERFACE -fsanitize=address,undefined)
elseif(SCRAPPERS_SANITIZE)
  target_compile_options(scrappers_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(scrappers_flags INTERFACE -fsanitize=address,undefined)
elseif(SCRAPPERS_THREAD_SANITIZE)
  target_compile_options(scrappers_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(scrappers_flags INTERFACE -fsanitize=thread)
endif()

# Debian's usual hardening for what players run: checked buffers, a guarded stack, relocations
# read-only once loaded, and a position-independent program. The sanitizer and fuzz builds check
# more than fortify does and are not shipped.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
if(NOT SCRAPPERS_SANITIZE AND NOT SCRAPPERS_THREAD_SANITIZE AND NOT SCRAPPERS_FUZZ)
  target_compile_options(scrappers_flags INTERFACE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  target_link_options(scrappers_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
