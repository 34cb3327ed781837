#pragma once

#include "engine/node.hpp"

// The few pieces that the stand-ins are drawn with. The game's own scene kit lies above this layer.
namespace platform {

/// A window of the platform's own. It holds the game still until it closes.
class Sheet : public Component {
public:
    /// What the back key does; nothing if empty.
    std::function<void()> onBack;

    /// Closes at the end of the frame, and tells `then` once the game runs again. Only the first call counts.
    void close(std::function<void()> then);

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    std::function<void()> then_;
};

/// A panel under a titled ribbon, over the dimmed game.
Sheet& addSheet(Node& parent, const std::string& name, const std::string& title, Vec2 size);
Node& addPicture(Node& parent, const std::string& name, std::string_view sprite, Vec2 at, Vec2 size);
/// Brown text, for paper.
Label& addText(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size, float fontSize);
Node& addButton(Node& parent, const std::string& name, std::string_view sprite, const std::string& text, Vec2 at);

std::string inDeviceLanguage(const char* english, const char* chinese);

}  // namespace platform
