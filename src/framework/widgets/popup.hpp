#pragma once

#include "engine/node.hpp"
#include "engine/tween.hpp"

// How popups come and go. Each function stops whatever tweens the body still has, so that a closing that is cut
// short cannot hide a popup that has been opened again, and returns the tween for `.unscaled()`, `.ease()` or
// `.then()`.

/// Scales a body up from nothing, with an overshoot.
Tween& popIn(Node& body, float seconds = 0.25f);
/// Scales a body down to nothing.
Tween& popOut(Node& body, float seconds = 0.25f);

/// Shows a popup, whose first child is its body, and pops the body in.
Tween& openPopup(Node& popup, float seconds = 0.25f);
/// Pops the body out and then hides the popup.
Tween& closePopup(Node& popup, float seconds = 0.25f);
/// Pops the body out and then destroys the popup.
Tween& dismissPopup(Node& popup, float seconds = 0.25f);
