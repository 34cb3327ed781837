#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace platform {

/// The functions of libcurl that the game calls. It brings some thirty other libraries with it, which would delay the
/// first picture and stay in memory, so it is loaded for the first request rather than linked.
struct Libcurl {
    /// Null if the library is missing, and then so is every function.
    void* handle = dlopen("libcurl.so.4", RTLD_LAZY);

#define MARIVEND_CURL_FUNCTION(name) \
    decltype(&curl_##name) name =    \
        handle ? reinterpret_cast<decltype(&curl_##name)>(dlsym(handle, "curl_" #name)) : nullptr
    MARIVEND_CURL_FUNCTION(easy_cleanup);
    MARIVEND_CURL_FUNCTION(easy_getinfo);
    MARIVEND_CURL_FUNCTION(easy_header);
    MARIVEND_CURL_FUNCTION(easy_init);
    MARIVEND_CURL_FUNCTION(easy_setopt);
    MARIVEND_CURL_FUNCTION(easy_strerror);
    MARIVEND_CURL_FUNCTION(global_cleanup);
    MARIVEND_CURL_FUNCTION(global_init);
    MARIVEND_CURL_FUNCTION(mime_addpart);
    MARIVEND_CURL_FUNCTION(mime_data);
    MARIVEND_CURL_FUNCTION(mime_filename);
    MARIVEND_CURL_FUNCTION(mime_free);
    MARIVEND_CURL_FUNCTION(mime_init);
    MARIVEND_CURL_FUNCTION(mime_name);
    MARIVEND_CURL_FUNCTION(mime_type);
    MARIVEND_CURL_FUNCTION(multi_add_handle);
    MARIVEND_CURL_FUNCTION(multi_cleanup);
    MARIVEND_CURL_FUNCTION(multi_info_read);
    MARIVEND_CURL_FUNCTION(multi_init);
    MARIVEND_CURL_FUNCTION(multi_perform);
    MARIVEND_CURL_FUNCTION(multi_poll);
    MARIVEND_CURL_FUNCTION(multi_remove_handle);
#undef MARIVEND_CURL_FUNCTION
};

inline const Libcurl& libcurl() {
    static const Libcurl library;
    return library;
}

}  // namespace platform
