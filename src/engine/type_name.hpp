#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

/// The name of a type as it is written in the source, for error messages.
inline std::string readableTypeName(const char* mangled) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}
