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
endif()
