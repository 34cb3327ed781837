/*
 * Builds popup transitions from two scale tweens on the body, while the popup around it is shown,
 * hidden or destroyed.
 */
#include "framework/widgets/popup.hpp"

Tween& popIn(Node& body, float seconds) {
    tween::kill(body);
    // Restarts from 0 even if a closing stopped at 0.6, whereas popOut() shrinks from the current
    // size.
    return tween::scale(body.setScale(0), 1, seconds).ease(Ease::OutBack);
}

Tween& popOut(Node& body, float seconds) {
    tween::kill(body);
    return tween::scale(body, 0, seconds);
}

Tween& openPopup(Node& popup, float seconds) {
    return popIn(popup.show().child(0), seconds);
}

Tween& closePopup(Node& popup, float seconds) {
    return popOut(popup.child(0), seconds).then(popup, &Node::hide);
}

Tween& dismissPopup(Node& popup, float seconds) {
    return popOut(popup.child(0), seconds).then(popup, &Node::destroy, 0.f);
}
