#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

// libcurl, loaded when the first web request is made rather than with the program: it brings
// some twenty-five libraries (TLS, Kerberos, LDAP, SSH...) that neither `--help` nor the first
// frame needs. Only curl's header is used at build time; its functions are looked up here.
struct CurlLibrary {
  // Loads the library of that name and sets it up for the process; throws std::runtime_error
  // saying why it cannot be.
  static std::shared_ptr<const CurlLibrary> Load(const std::string& name);

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_strerror) multi_strerror = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

}  // namespace platform
