#pragma once

#include <map>
#include <string>

#include "engine/component.hpp"

/// Named switches that start a node's own little animations, which the scene binds to `raised`.
class Animator : public Component {
public:
    /// Raised with the name of a flag that goes up while the animator is enabled.
    Event<std::string> raised;

    bool flag(const std::string& name) const { return flags_.contains(name) && flags_.at(name); }
    void setFlag(const std::string& name, bool up) {
        const bool wasUp = std::exchange(flags_[name], up);
        if (up && !wasUp && enabled()) raised(name);
    }

private:
    std::map<std::string, bool> flags_;
};
