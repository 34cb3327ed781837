/*
 * Keeps a pointer to the copy of the services held by the innermost ServicesScope. A scope
 * restores its predecessor, so nested scopes must end in reverse order.
 */
#include "platform/services.hpp"

#include <stdexcept>

namespace platform {
namespace {

const Services* current = nullptr;

}  // namespace

ServicesScope::ServicesScope(const Services& provided) : services_(provided), outer_(current) {
    current = &services_;
}

ServicesScope::~ServicesScope() {
    current = outer_;
}

const Services& services() {
    if (!current) throw std::logic_error("the platform services are used while no game is running");
    return *current;
}

}  // namespace platform
