#pragma once

#include <deque>
#include <optional>

#include "engine/node.hpp"

namespace platform {

/// Shows the stand-ins above the game: the newest toast, and sheets one after another.
/// Requests only wait here until the next poll, so they may be made at any moment.
class Overlay {
public:
    void toast(const std::string& text) { nextToast_ = text; }
    void present(Template sheet) { nextSheets_.push_back(std::move(sheet)); }
    void poll();

private:
    std::optional<std::string> nextToast_;
    std::deque<Template> nextSheets_;
    Ref<Node> toast_;
    Ref<Node> sheet_;
};

}  // namespace platform
