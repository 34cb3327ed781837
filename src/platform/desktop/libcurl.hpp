#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

#include "platform/desktop/loaded_library.hpp"

namespace platform {

/// The functions of libcurl that the game calls. It brings some thirty other libraries with it, which would delay the
/// first picture and stay in memory, so it is loaded for the first request rather than linked.
struct Libcurl {
    /// Null if the library is missing, and then so is every function.
    void* handle = dlopen("libcurl.so.4", RTLD_LAZY);

    MARIVEND_LOADED_FUNCTION(curl_, easy_cleanup);
    MARIVEND_LOADED_FUNCTION(curl_, easy_getinfo);
    MARIVEND_LOADED_FUNCTION(curl_, easy_header);
    MARIVEND_LOADED_FUNCTION(curl_, easy_init);
    MARIVEND_LOADED_FUNCTION(curl_, easy_setopt);
    MARIVEND_LOADED_FUNCTION(curl_, easy_strerror);
    MARIVEND_LOADED_FUNCTION(curl_, global_cleanup);
    MARIVEND_LOADED_FUNCTION(curl_, global_init);
    MARIVEND_LOADED_FUNCTION(curl_, mime_addpart);
    MARIVEND_LOADED_FUNCTION(curl_, mime_data);
    MARIVEND_LOADED_FUNCTION(curl_, mime_filename);
    MARIVEND_LOADED_FUNCTION(curl_, mime_free);
    MARIVEND_LOADED_FUNCTION(curl_, mime_init);
    MARIVEND_LOADED_FUNCTION(curl_, mime_name);
    MARIVEND_LOADED_FUNCTION(curl_, mime_type);
    MARIVEND_LOADED_FUNCTION(curl_, multi_add_handle);
    MARIVEND_LOADED_FUNCTION(curl_, multi_cleanup);
    MARIVEND_LOADED_FUNCTION(curl_, multi_info_read);
    MARIVEND_LOADED_FUNCTION(curl_, multi_init);
    MARIVEND_LOADED_FUNCTION(curl_, multi_perform);
    MARIVEND_LOADED_FUNCTION(curl_, multi_poll);
    MARIVEND_LOADED_FUNCTION(curl_, multi_remove_handle);
};

inline const Libcurl& libcurl() {
    static const Libcurl library;
    return library;
}

}  // namespace platform
