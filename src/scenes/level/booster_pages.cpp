/*
 * Builds the booster descriptions: a hidden dim layer with one hidden page per booster, each
 * holding an icon, a text, a close button and a stage. The pieces that a demonstration needs are
 * stored in the djDes object: a gain text and a number for each of the first two pages, a gauge
 * for each of the last two.
 */
#include "framework/data/constants.hpp"
#include "level/booster_descriptions.hpp"
#include "scenes/level/parts.hpp"

namespace {

/// Returns the page's stage, on which the demonstration runs.
Node& addPage(djDes& descriptions, daojuType booster, TextKey_Idx effect) {
    // The name ends in the booster's enum value, so renumbering daojuType renames the pages.
    Node& page = ui::panel(*descriptions.m_pawn, "page" + std::to_string(booster),
                           {.titleText = djName::booster(booster), .size = {460, 310}})
                     .hide();
    ui::icon(page, "icon", qzt::Globle::getIconPathByItemType(booster), {-140, 22}, 104);
    ui::label(page, "effect", {.key = effect, .at = {0, -94}, .size = {400, 50}, .fontSize = 26});
    ui::closeButton(page).onTap(descriptions, &djDes::closeView);
    return ui::card(page, "stage", {68, 22}, {256, 150});
}

// The results go back through the reference parameters: picture becomes the golden gain text and
// number the counter's label, which starts at 20.
void addGain(Node& stage, const char* limitIcon, const char* gain, Ref<Node>& picture, Ref<Label>& number) {
    Node& limit = ui::counter(stage, "limit", limitIcon, {6, -34}, 120).setScale(1.3f);
    number = limit.child("num").label();
    number->setNumber(20);
    picture = ui::label(stage, "gain", {.text = gain, .at = {0, 32}, .fontSize = 48, .ink = ui::Ink::Gold});
}

Image& addGauge(Node& stage) {
    Node& track = ui::image(stage, "gauge", {.sprite = "UI/kit/bar_back", .at = {0, -48}, .size = {170, 24}});
    Image& fill = ui::image(track, "fill", {.sprite = "UI/kit/bar_green"}).stretch(3).image();
    fill.fill = Image::Fill::Horizontal;
    return fill;
}

Image& addSteak(Node& stage, const char* sprite) {
    return ui::image(stage, "steak", {.sprite = sprite, .at = {0, 18}, .scale = 1.4f}).image();
}

}  // namespace

void addBoosterDescriptions(Node& canvas, djDes& descriptions) {
    // This has to be set before the first addPage, which hangs its page on m_pawn.
    descriptions.m_pawn = ui::dim(canvas, "descriptions").hide().onTap(descriptions, &djDes::closeView);

    // In the order of describedBoosters.
    addGain(addPage(descriptions, DAOJU_ADDTIME, key_zengjiasanshimiaoshijian), "UI/icon/clock", "+30",
            descriptions.m_GmTime, descriptions.m_manNumTextTime);
    addGain(addPage(descriptions, DAOJU_ADDMAN, key_zengjisasangeewairen), "UI/icon/customer", "+3",
            descriptions.m_GmCus, descriptions.m_manNumTextCus);

    Node& pan = addPage(descriptions, DAOJU_KUAISHU, key_shiwukuaisuwancheng);
    descriptions.m_niupaiImage = addSteak(pan, "UI/food1/sheng_0_1");
    descriptions.m_sliderImage = addGauge(pan);

    Node& heat = addPage(descriptions, DAOJU_BUHU, key_buhuishaojiaoshiwu);
    // This steak's image is not kept, unlike the one on the page before, so descriptions receives
    // only the gauge here.
    addSteak(heat, "UI/food1/shu_0_1");
    ui::icon(heat, "safe", "UI/icon/no_burn", {90, 40});
    descriptions.m_sliderWen = addGauge(heat);
}
