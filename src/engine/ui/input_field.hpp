#pragma once

#include <string>
#include <string_view>

#include "engine/touch.hpp"

class Label;

/// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes it away.
class InputField : public TouchHandler {
public:
    Ref<Label> label;
    /// Shown while the field is empty and idle.
    Ref<Node> placeholder;
    int characterLimit = 24;
    Event<std::string> submitted;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void focus();

    void onFrame() override;
    void onDisable() override { focused_ = false; }
    void onTap(const Touch&) override { focus(); }

private:
    void readKeys();
    void append(std::string_view text);
    void show();

    std::string text_;
    bool focused_ = false;
    int pressesAtFocus_ = 0;
};
