#include "frontend/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace frontend::alsa_messages {

namespace {

// libasound's own types, so that the game neither links it nor needs its headers.
using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetHandler = int (*)(Handler);

// Enough for what one failed start says; a library that keeps talking is not kept in memory.
constexpr std::size_t kMostKept = 32;

std::mutex mutex;
std::vector<std::string> kept;

void Keep(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  const std::lock_guard lock(mutex);
  if (kept.size() < kMostKept) kept.push_back(std::string("ALSA: ") + (function ? function : "") + ": " + text);
}

}  // namespace

void Catch() {
  static const bool caught = [] {
    // The library stays loaded: SDL opens the same one and the handler must outlive it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
    return set && set(&Keep) == 0;
  }();
  static_cast<void>(caught);
}

std::vector<std::string> Take() {
  const std::lock_guard lock(mutex);
  return std::exchange(kept, {});
}

}  // namespace frontend::alsa_messages
