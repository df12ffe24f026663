// libcurl, opened on the first request rather than linked: the library and the two dozen behind
// it (TLS, Kerberos, LDAP, SSH, ...) cost every process a few milliseconds to map and relocate at
// start, and most runs of the game, its tests and its tools send no request at all.
//
// The library is opened and initialised (curl_global_init) once per process, on first use, from
// any thread; it stays loaded until the process ends.
#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// The libcurl functions the HTTP client calls, by their names without the "curl_" prefix.
struct CurlLibrary {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_wakeup) multi_wakeup;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_cleanup) multi_cleanup;
};

// The library, loaded on the first call; null when it cannot be loaded or initialised, with the
// reason (naming the library file) in `why`.
const CurlLibrary* LoadCurl(std::string& why);

}  // namespace platform
