/*
 * Builds the popups that announce a reward or a message and the particle showers that go with
 * rewards, and equips a shopAbout with them. addRewardPresenter stores the builders as templates
 * and builds none of them itself, so the popups come into being later. Labels that depend on the
 * occasion are created without text and have to be filled by then.
 */
#include "engine/particles.hpp"
#include "scenes/shop/parts.hpp"
#include "scenes/shop/shop.hpp"
#include "shop/reward_presenter.hpp"

namespace {

/// Once pressed it turns grey, as a popup of coins or diamonds stays through its burst.
Node& addOkButton(Node& body, float y) {
    // No handler is attached here, so the code that opens the popup has to find "ok" by its name
    // and wire it.
    return ui::button(body, "ok", {.key = key_queding, .at = {0, y}, .size = {170, 56}});
}

Node& addBurst(Node& parent, const char* sprite) {
    Node& burst = ui::group(parent, "burst", {.size = {60, 40}});
    // The main sprite is listed three times to outweigh the sparkle: an even pick among the four
    // entries gives about 42 coins or gems and 14 sparkles out of 56. The angles lie evenly about
    // 90, so the shower goes up and spreads to both sides before gravity pulls it back.
    burst.add<Particles>(ParticleStyle{.sprites = {sprite, sprite, sprite, "UI/kit/sparkle"},
                                       .burst = 56,
                                       .lifeRange = {1.5f, 2.4f},
                                       .speedRange = {220, 620},
                                       .angleRange = {35, 145},
                                       .scaleRange = {0.6f, 1.15f},
                                       .spinRange = {-260, 260},
                                       .gravity = {0, -640},
                                       .unscaled = true});
    return burst;
}

}  // namespace

Node& buildRewardPopup(Node& parent) {
    auto [root, body] = ui::dialog(parent, "reward", {.title = key_huodejiangli, .size = {420, 360}});
    ui::rays(body, "rays", {0, 46}, 240);
    ui::icon(body, "icon", "", {0, 66}, 100).idleMotion = IdleMotion{.bob = {0, 3}, .period = 1.6f};
    // "num" and "tip" have no text yet, as one template serves every reward.
    ui::label(body, "num", {.at = {0, -6}, .size = {300, 48}, .fontSize = 40, .ink = ui::Ink::Gold});
    ui::label(body, "tip", {.at = {0, -56}, .size = {360, 36}, .fontSize = 21});
    addOkButton(body, -116);
    return root;
}

Node& buildMessagePopup(Node& parent) {
    auto [root, body] = ui::dialog(parent, "message", {.title = key_tishi, .size = {400, 240}});
    ui::label(body, "des", {.at = {0, 26}, .size = {330, 80}, .fontSize = 28});
    addOkButton(body, -56);
    return root;
}

Node& buildCoinBurst(Node& parent) {
    return addBurst(parent, "UI/icon/coin");
}

Node& buildDiamondBurst(Node& parent) {
    return addBurst(parent, "UI/icon/gem");
}

shopAbout& addRewardPresenter(Node& owner, Node& canvas, bool inRestaurant) {
    shopAbout& presenter = owner.add<shopAbout>();
    // Set the canvas before any popup is opened, because the popups become its children.
    presenter.m_canvas = canvas;
    presenter.isInResturant = inRestaurant;
    presenter.m_successTip = buildRewardPopup;
    presenter.m_showDesTip = buildMessagePopup;
    presenter.m_coinPre = buildCoinBurst;
    presenter.m_rmbPre = buildDiamondBurst;
    presenter.m_LibaoGm = offerTemplates();
    // This has to follow the assignment above, since it picks the weekly card out of the list just
    // stored. On an empty list the index would be out of range.
    presenter.m_zhouKaView = presenter.m_LibaoGm[offer::weeklyCard];
    return presenter;
}
