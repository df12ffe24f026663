/*
 * Finds the libcurl functions at run time through dlopen and dlsym. LoadCurl runs Load a single
 * time and keeps its result, a filled table or the reason for the failure. Load opens the file,
 * fills the table through Find and then runs curl_global_init, and only when all three steps
 * succeed is the table handed out.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

// The soname of libcurl 7.16 and later (Debian's libcurl4 packages).
constexpr const char* CURL_FILE = "libcurl.so.4";

// When `ok` is false the table may be only partly filled, so `ok` must be checked before any
// pointer is used.
struct Loaded {
    CurlLibrary library{};
    std::string why;
    bool ok = false;
};

// The pointer type is deduced from the table field, so the cast always matches the field being
// filled.
template <class Function>
bool Find(void* handle, const char* name, Function& function, std::string& why) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function)
        why = std::string(CURL_FILE) + " has no " + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // RTLD_NOW makes unresolved symbols fail here, where the reason can be reported, and not at
    // some later call.
    void* handle = dlopen(CURL_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        loaded.why = std::string("cannot load ") + CURL_FILE + ": " + (error ? error : "unknown");
        return loaded;
    }
    CurlLibrary& l = loaded.library;
    std::string& why = loaded.why;
    // The chain stops at the first missing function, so `why` names that one.
    const bool found = Find(handle, "curl_global_init", l.global_init, why) &&
                       Find(handle, "curl_easy_init", l.easy_init, why) &&
                       Find(handle, "curl_easy_setopt", l.easy_setopt, why) &&
                       Find(handle, "curl_easy_getinfo", l.easy_getinfo, why) &&
                       Find(handle, "curl_easy_strerror", l.easy_strerror, why) &&
                       Find(handle, "curl_easy_cleanup", l.easy_cleanup, why) &&
                       Find(handle, "curl_slist_append", l.slist_append, why) &&
                       Find(handle, "curl_slist_free_all", l.slist_free_all, why) &&
                       Find(handle, "curl_multi_init", l.multi_init, why) &&
                       Find(handle, "curl_multi_add_handle", l.multi_add_handle, why) &&
                       Find(handle, "curl_multi_remove_handle", l.multi_remove_handle, why) &&
                       Find(handle, "curl_multi_perform", l.multi_perform, why) &&
                       Find(handle, "curl_multi_poll", l.multi_poll, why) &&
                       Find(handle, "curl_multi_wakeup", l.multi_wakeup, why) &&
                       Find(handle, "curl_multi_info_read", l.multi_info_read, why) &&
                       Find(handle, "curl_multi_cleanup", l.multi_cleanup, why);
    if (!found)
        return loaded;
    if (const CURLcode code = l.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        why = std::string(CURL_FILE) + " did not start: " + l.easy_strerror(code);
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

}  // namespace

const CurlLibrary* LoadCurl(std::string& why) {
    // Threads that call at the same time wait for this one initialisation. A failure is kept too:
    // later calls return the same reason without trying again.
    static const Loaded loaded = Load();
    why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform
