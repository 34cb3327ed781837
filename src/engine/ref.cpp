/*
 * Deletes a life record when its last holder lets go, the tracked object itself counting as one
 * holder until its destructor.
 */
#include "engine/ref.hpp"

#include <stdexcept>

#include "engine/type_name.hpp"

void detail::release(Life* life) {
    if (--life->holders == 0) delete life;
}

void detail::throwEmptyRef(const char* type) {
    throw std::logic_error("used an empty reference (" + readableTypeName(type) + ")");
}

Tracked::~Tracked() {
    expire();
    detail::release(life_);
}
