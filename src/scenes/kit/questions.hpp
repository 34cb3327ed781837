#pragma once

#include "scenes/kit/kit.hpp"

/// The questions that are asked before the player leaves something.
namespace ui {

/// The buttons "yes", which leaves, and "no", which plays on, along the foot of a panel.
template <class View>
void leaveOrStay(Node& panel, View& view, void (View::*leave)(), void (View::*stay)()) {
    const float y = 62 - panel.size().y / 2;
    button(panel, "yes", {.key = key_tuichu, .at = {-90, y}, .look = Look::Red}).onTap(view, leave);
    button(panel, "no", {.key = key_jixuyouxi, .at = {90, y}}).onTap(view, stay);
}

/// Asks before the game is closed. The map's view and a restaurant's have the same members for it.
template <class View>
void exitDialog(Node& parent, View& view) {
    const auto [root, body] = dialog(parent, "exit", {.title = key_tishi, .size = {420, 240}});
    label(body, "question", {.key = key_tuichuyouxi, .at = {0, 26}, .size = {360, 70}, .fontSize = 28});
    leaveOrStay(body, view, &View::sureExitPancel, &View::cancelExitPancel);
    view.m_exitView = root.hide();
}

}  // namespace ui
