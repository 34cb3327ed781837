/*
 * Builds the offer to go on with a level that ran out of time or of customers. Both cases share
 * one dimmed root, kept in the view, and one layout, which addOffer fills from an Offer. In
 * either, the player can spend a booster, watch a video for a smaller gain, or give up; the choice
 * goes to the view, whose handlers are the same for both panels.
 */
#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"

namespace {

using ui::Ink;
using ui::Look;

// What differs between the two panels. The name becomes the panel's node name, and the last two
// texts state the gain by each way, such as +30 seconds for the booster against +15 for the video.
struct Offer {
    const char* name;
    TextKey_Idx title, question;
    daojuType booster;
    const char *byBooster, *byVideo;
};

void addOffer(Node& root, cantingView& view, const Offer& offer) {
    // Hidden separately from the root, so an offer appears only when the root and one of the
    // panels are both shown.
    Node& panel = ui::panel(root, offer.name, {.title = offer.title, .size = {500, 400}}).hide();
    ui::label(panel, "question", {.key = offer.question, .at = {0, 122}, .size = {440, 34}, .fontSize = 26});
    ui::rays(panel, "rays", {0, 30}, 190);
    Node& icon = ui::icon(panel, "icon", qzt::Globle::getIconPathByItemType(offer.booster), {0, 30}, 112);
    // Well away from the icon's plus, with which the figure would read as a gain.
    ui::label(icon, "num", {.text = "1", .at = {148, 4}, .fontSize = 30});
    ui::label(icon, "caption",
              {.text = localised("Booster cost", "消耗道具"), .at = {148, 32}, .fontSize = 20, .ink = Ink::Heading});

    const Vec2 size{196, 62};
    ui::label(panel, "byVideo", {.text = offer.byVideo, .at = {-108, -76}, .fontSize = 24, .ink = Ink::Heading});
    ui::button(panel, "watch",
               {.key = key_mianfeifuhuo, .at = {-108, -128}, .size = size, .look = Look::Blue, .icon = ui::videoMark})
        .onTap(view, &cantingView::watchAddDj);
    ui::label(panel, "byBooster", {.text = offer.byBooster, .at = {108, -76}, .fontSize = 24, .ink = Ink::Heading});
    // Takes its sprite from the icon above, so the two always match. "use" and "buy" fill the same
    // place and are alternatives.
    ui::button(panel, "use", {.key = key_use, .at = {108, -128}, .size = size, .icon = icon.image().spriteName()})
        .onTap(view, &cantingView::useFuhuoDj, true);
    ui::button(panel, "buy", {.key = key_goumai, .at = {108, -128}, .size = size, .icon = "UI/icon/shop"})
        .onTap(view, &cantingView::butFuHuo);
    ui::closeButton(panel, "giveUp").onTap(view, &cantingView::closeFuHuo);
}

}  // namespace

void addReviveOffer(Node& canvas, cantingView& view) {
    Node& root = ui::dim(canvas, "revive").hide();
    view.m_fuhuOPancel = root;
    addOffer(root, view,
             {"time", key_shijianbuzu, key_xiangyaoewaide30miaoshijian, DAOJU_ADDTIME,
              isChinese() ? "+30秒" : "+30 seconds", isChinese() ? "+15秒" : "+15 seconds"});
    addOffer(root, view,
             {"num", key_kerenbuzu, key_xiangyaoewaidekeren, DAOJU_ADDMAN, isChinese() ? "+3位客人" : "+3 customers",
              isChinese() ? "+2位客人" : "+2 customers"});
}
