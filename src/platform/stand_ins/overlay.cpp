/*
 * Puts waiting requests on the screen when polled. A sheet starts once the one before it has gone;
 * a toast replaces the one on show at once.
 */
#include "platform/stand_ins/overlay.hpp"

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "platform/stand_ins/sheet.hpp"

namespace platform {
namespace {

constexpr float toastSeconds = 2.5f;
constexpr float fadeSeconds = 0.25f;

Node& addToast(Node& parent, const std::string& text) {
    Node& toast = addPicture(parent, "toast", "UI/kit/toast", {0, -200}, {0, 0});
    Label& label = addText(toast, "text", text, {0, 0}, {720, 90}, 22);
    label.color = Color{};
    toast.setSize(label.textSize() + Vec2(56, 26));
    // The toast stands for 2.5 s and fades for 0.25 s, so it is gone after 2.75 s.
    tween::opacity(toast, 0, fadeSeconds).delay(toastSeconds).unscaled().thenDestroy();
    return toast;
}

}  // namespace

void Overlay::poll() {
    if (!sheet_ && !nextSheets_.empty()) {
        sheet_ = instantiate(nextSheets_.front(), engine().overlay());
        nextSheets_.pop_front();
        // The new sheet was added last and would otherwise cover a toast on show.
        if (toast_) toast_->moveToFront();
    }
    if (nextToast_) {
        if (toast_) toast_->destroyNow();
        toast_ = addToast(engine().overlay(), *std::exchange(nextToast_, std::nullopt));
    }
}

}  // namespace platform
