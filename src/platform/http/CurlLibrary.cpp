/*
 * Opens libcurl at run time and fills a table of its functions. Load opens the library, looks up
 * each function the client calls, then runs curl's global setup before handing the table out. Any
 * step that fails throws, so a caller that gets a table can call every entry without a null check.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

// `Function` is deduced from the field, so the untyped address takes the exact signature that
// curl's header declares.
template <class Function>
void Find(void* library, const std::string& name, const char* symbol, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, symbol));
  if (!function) throw std::runtime_error(name + " has no " + symbol + ", so it is not the libcurl the game needs");
}

}  // namespace

std::shared_ptr<const CurlLibrary> CurlLibrary::Load(const std::string& name) {
  // Kept loaded to the end of the process, as a linked library would be.
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Read once into a variable, because dlerror clears its message when called.
    const char* why = dlerror();
    throw std::runtime_error("cannot load " + name + " (" + (why ? why : "unknown reason") +
                             "), so the game cannot reach the internet; install libcurl4");
  }
  auto curl = std::make_shared<CurlLibrary>();
  Find(library, name, "curl_global_init", curl->global_init);
  Find(library, name, "curl_multi_init", curl->multi_init);
  Find(library, name, "curl_multi_cleanup", curl->multi_cleanup);
  Find(library, name, "curl_multi_add_handle", curl->multi_add_handle);
  Find(library, name, "curl_multi_remove_handle", curl->multi_remove_handle);
  Find(library, name, "curl_multi_perform", curl->multi_perform);
  Find(library, name, "curl_multi_info_read", curl->multi_info_read);
  Find(library, name, "curl_multi_strerror", curl->multi_strerror);
  Find(library, name, "curl_easy_init", curl->easy_init);
  Find(library, name, "curl_easy_cleanup", curl->easy_cleanup);
  Find(library, name, "curl_easy_setopt", curl->easy_setopt);
  Find(library, name, "curl_easy_getinfo", curl->easy_getinfo);
  Find(library, name, "curl_easy_strerror", curl->easy_strerror);
  // Once per process; curl is then left set up until the process ends.
  static std::once_flag setUp;
  // Static like the flag, so a later Load that skips the setup still sees its failure.
  static CURLcode setUpResult = CURLE_OK;
  // Loads run on background threads; a second one arriving during the setup waits here until it is
  // done.
  std::call_once(setUp, [&] { setUpResult = curl->global_init(CURL_GLOBAL_DEFAULT); });
  if (setUpResult != CURLE_OK) throw std::runtime_error("libcurl could not be set up");
  return curl;
}

}  // namespace platform
