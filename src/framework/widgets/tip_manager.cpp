/*
 * Shows tip dialogs made from a text form or an icon form. Both showAnim() overloads open the
 * dialog, fill it in and then animate it in, which also connects its buttons. A tap leads to
 * animateOut(), and a confirming one goes on to confirm() when the leaving tween ends. open() must
 * come first, since part() searches the dialog in m_dialog.
 */
#include "framework/widgets/tip_manager.hpp"

#include <stdexcept>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/widgets/popup.hpp"

namespace {
constexpr float offScreenHeight = 500;
}

void tipManager::showAnim(const std::string& text, tipButtonType buttons, tipAnimEnter enter, tipAnimLeave leave) {
    open(m_textDialog, text, buttons);
    animateIn(enter, leave);
}

void tipManager::showAnim(const std::string& text, const std::string& icon, int number, tipButtonType buttons,
                          tipAnimEnter enter, tipAnimLeave leave) {
    open(m_iconDialog, text, buttons);
    part("icon").image().setSprite(icon);
    part("num").label().setNumber(number);
    animateIn(enter, leave);
}

void tipManager::open(const Template& form, const std::string& text, tipButtonType buttons) {
    m_dialog = instantiate(form, node()).setScale(1).setPosition(Vec3(0));
    m_dialog->child("bg/tip/Text").label().setText(text);
    // Other button types leave the buttons as the form has them.
    if (buttons != TIPBUT_SURE && buttons != TIPBUT_YESNO) return;
    part("sure").setActive(buttons == TIPBUT_SURE);
    part("yes").setActive(buttons == TIPBUT_YESNO);
    part("no").setActive(buttons == TIPBUT_YESNO);
}

void tipManager::animateIn(tipAnimEnter enter, tipAnimLeave leave) {
    // The entrance also decides which buttons are connected: scaling in connects "sure", which
    // closes without confirming, and dropping in connects "yes" and "no".
    if (enter == ANIM_ENTER_SCALE) {
        popIn(*m_dialog, m_animTime);
        part("sure").onTap(*this, &tipManager::animateOut, m_dialog, leave, false);
    } else if (enter == ANIM_ENTER_MOVEY) {
        tween::moveY(m_dialog->setY(offScreenHeight), 0, m_animTime).ease(Ease::OutBack);
        part("yes").onTap(*this, &tipManager::animateOut, m_dialog, leave, true);
        part("no").onTap(*this, &tipManager::animateOut, m_dialog, leave, false);
    }
}

// Works on the dialog it is handed rather than on m_dialog, which the next showAnim() overwrites.
void tipManager::animateOut(Ref<Node> dialog, tipAnimLeave leave, bool confirmed) {
    if (leave != LEAVE_SCALE && leave != LEAVE_MOVEY) return;
    tween::kill(*dialog);  // A second tap must not confirm twice.
    Tween& leaving = leave == LEAVE_SCALE ? tween::scale(*dialog, 0, m_animTime)
                                          : tween::moveY(*dialog, offScreenHeight, m_animTime);
    leaving.ease(Ease::InBack);
    if (confirmed) leaving.then(*this, &tipManager::confirm, dialog);
}

void tipManager::confirm(Ref<Node> dialog) {
    m_leaveEventOne();
    m_levaEventInt(m_eventNum);
    // Tested only now, because the handlers of the two events run first and may have removed the
    // dialog.
    if (dialog) dialog->destroy();
}

Node& tipManager::part(const std::string& name) const {
    if (Node* found = m_dialog->findDeep(name)) return *found;
    throw std::runtime_error("the dialog has no " + name);
}
