#pragma once

#include <dlfcn.h>

namespace platform {

/// A function of a library loaded as the game runs, or null if the library or the function is missing.
template <class Pointer>
Pointer loadedFunction(void* library, const char* name) {
    return library ? reinterpret_cast<Pointer>(dlsym(library, name)) : nullptr;
}

}  // namespace platform

/// A member named `name` that points at the function `prefix` `name` of the library in the member `handle`.
#define MARIVEND_LOADED_FUNCTION(prefix, name) \
    decltype(&prefix##name) name = platform::loadedFunction<decltype(&prefix##name)>(handle, #prefix #name)
