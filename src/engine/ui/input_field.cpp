/*
 * Keeps a line of UTF-8 text, edits it from key events while focused, and mirrors it into the
 * label each frame. Typing and setText() both go through append(), which drops control characters
 * and holds the limit.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/label.hpp"

namespace {
bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}
}  // namespace

void InputField::setText(std::string_view text) {
    text_.clear();
    append(text);
    show();
}

void InputField::append(std::string_view text) {
    auto length = std::ranges::count_if(text_, std::not_fn(continuesCharacter));
    for (char byte : text) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Only lead bytes are counted, so the limit is in characters, and stopping at one never
        // leaves half a character behind.
        if (!continuesCharacter(byte) && ++length > characterLimit) return;
        text_ += byte;
    }
}

void InputField::focus() {
    focused_ = true;
    pressesAtFocus_ = engine().touches.pressCount();
}

void InputField::onFrame() {
    const TouchRouter& touches = engine().touches;
    // focus() noted the press count, so the press that led to the focus does not end it; a later
    // one on another node does.
    if (touches.pressCount() != pressesAtFocus_ && touches.lastPressed() != &node()) focused_ = false;
    if (focused_) readKeys();
    show();
}

void InputField::readKeys() {
    for (const InputEvent& event : engine().keyEvents()) {
        if (event.kind == InputEvent::Kind::Text) {
            append(event.text);
        } else if (event.key == Key::Backspace) {
            while (!text_.empty() && continuesCharacter(text_.back())) text_.pop_back();
            // The loop above took the continuation bytes and this takes the lead byte, so one
            // Backspace erases a whole character.
            if (!text_.empty()) text_.pop_back();
        } else if (event.key == Key::Enter) {
            focused_ = false;
            submitted(text_);
        }
    }
}

void InputField::show() {
    const bool caret = focused_ && std::fmod(engine().unscaledTime(), 1) < 0.6;
    if (label) label->setText(caret ? text_ + "|" : text_);
    if (placeholder) placeholder->setActive(text_.empty() && !focused_);
}
