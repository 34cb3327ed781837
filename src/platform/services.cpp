#include "platform/services.hpp"

#include <stdexcept>

namespace platform {
namespace {

const Services* current = nullptr;

}  // namespace

ServicesScope::ServicesScope(const Services& provided) : m_services(provided), m_outer(current) {
    current = &m_services;
}

ServicesScope::~ServicesScope() {
    current = m_outer;
}

const Services& services() {
    if (!current) throw std::logic_error("the platform services are used while no game is running");
    return *current;
}

}  // namespace platform
