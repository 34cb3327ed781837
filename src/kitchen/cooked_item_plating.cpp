// A cooked item on its plate, where ingredients turn it into one dish after another.

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/recipe_book.hpp"
#include "kitchen/upgrades.hpp"
#include "level/dish_picture.hpp"

using namespace kitchen;

namespace {

// Turns food on a plate into dishes of the recipe book. moveToPlate takes done food off the heat
// and passes its own id to AddMaterial, which also takes the later ingredients and looks for a
// recipe made of exactly what is on the plate. isContain records the dish found, and showRecipe
// draws it. An ingredient that leads to no recipe is taken off again, so m_curFood and m_curFoodID
// stay as they were.
bool needsIceCream(int ingredient) {
    return ingredient >= FOODTYPE_CAOMEIJIANG && ingredient <= FOODTYPE_YINGTAO;
}

const char* pourClipOf(int ingredient) {
    switch (ingredient) {
        case FOODTYPE_CAOMEIJIANG: return "jiang1_3";
        case FOODTYPE_MIHOUTAOJIANG: return "jiang1_1";
        case FOODTYPE_PUTAOJIANG: return "jiang1_2";
        default: return nullptr;
    }
}

achieveTarget achievementOf(shicaiType base) {
    switch (base) {
        case FOODTYPE_NIUPAI: return ACHNOCANTING_NIUPAI;
        case FOODTYPE_YIMIAN: return ACHNOCANTING_YIMIAN;
        case FOODTYPE_HAIYU: return ACHNOCANTING_HAIYU;
        default: return ACHNOCANTING_LONGXIA;
    }
}

/// Steaks and pasta share a row: steaks take its odd places and pasta its even ones.
bool mayUsePlace(shicaiType base, int place) {
    if (base == FOODTYPE_NIUPAI) return place % 2 == 1;
    return base != FOODTYPE_YIMIAN || place % 2 == 0;
}

}  // namespace

// No recipe is looked up here, so m_curFoodID stays -1 and dishId() answers m_FoodId until an
// ingredient is added.
void zhushi::startPlated() {
    m_curFood.push_back(id);
    showLayers(m_curFood);
    isGive = true;
}

Node* zhushi::freePlate() const {
    const Ref<Node> row = engine().findShown(tartgetPosName);
    // Fills the row from its far end. With four places a steak tries 3 and then 1, and pasta 2 and
    // then 0.
    for (int place = row->childCount() - 1; place >= 0; --place) {
        Node* plate = emptyPlateAt(row->child(place));
        if (plate && mayUsePlace(m_shicaiType, place)) return plate;
    }
    return nullptr;
}

void zhushi::moveToPlate() {
    Node* plate = freePlate();
    // With no free plate the food stays where it is and goes on cooking, so it can still burn.
    if (!plate) return;
    profile().getAchieve(achievementOf(m_shicaiType), 1);
    setWorkingSound(node(), false);
    // Has to come before setParent, because slot() finds the effects through the present parent.
    hideSlotEffects();
    gauge().hide();
    m_skele->setEnabled(false);
    node().setParent(*plate, Node::Keep::Local);
    showAlone();
    node().stretch().setScale(1);
    isGive = true;
    m_curFood.clear();
    // The base goes in like any other ingredient, so it stays in m_curFood only if the book has a
    // dish made of it alone.
    AddMaterial(id);
}

/// How it looks on the plate until a recipe matches.
void zhushi::showAlone() const {
    if (isLongxiaOrYu) {
        node().child("panzi").show();
        node().child("allFood").show();
        return;
    }
    node().child("touch").show();
    Image& picture = node().image();
    picture.setEnabled(true);
    picture.setSprite(fmt::format("UI/food/1_{}_{}", level(), m_FoodId));
    picture.setNativeSize();
}

bool zhushi::AddMaterial(int ingredient) {
    // needsIceCream tests a range of ids, so it depends on the order of the food types. A false
    // result tells the caller that the ingredient was not used.
    if (isLeaving_ || (needsIceCream(ingredient) && std::ranges::count(m_curFood, FOODTYPE_BINGJILING) == 0))
        return false;
    m_curFood.push_back(ingredient);
    const std::vector<Food>& book = foodManager::instance->m_AllFood;
    for (int t = 0; t < int(book.size()); ++t) {
        // The first match in the book wins, and isContain has by then stored its foodId.
        if (!isContain(m_curFood, book[t].needFood, t)) continue;
        showRecipe(book[t].needFood);
        pourSauce(ingredient);
        return true;
    }
    m_curFood.pop_back();
    return false;
}

bool zhushi::isContain(const std::vector<int>& a, const std::vector<int>& b, int t) {
    // Order does not matter but number does: {5, 7, 9} matches {9, 5, 7}, while {5, 7, 7} does not
    // match {5, 7}.
    if (!std::ranges::is_permutation(a, b)) return false;
    m_curFoodID = foodManager::instance->m_AllFood.at(t).foodId;
    return true;
}

void zhushi::showRecipe(const std::vector<int>& recipe) {
    // Back to 1 rather than to the present scale, or quick toppings would leave the dish swollen.
    GlobeMethod::cliick(node(), 0.15f, 1.2f, 1);
    node().image().setEnabled(false);
    if (isLongxiaOrYu) node().child("panzi").hide();
    showLayers(recipe);
}

/// The same pictures as in an order bubble, but for the pepper sauce on a steak.
void zhushi::showLayers(const std::vector<int>& recipe) const {
    const std::vector<std::string> sprites = DishPicture::of(restaurant(), recipe).layers;
    const Node& layers = node().child("allFood/food");
    for (int i = 0; i < int(recipe.size()); ++i) {
        const bool isSteakSauce = recipe[i] == FOODTYPE_HEIJIAOZHI && m_shicaiType == FOODTYPE_NIUPAI;
        layers.child(i).setActive(!sprites[i].empty()).image().setSprite(isSteakSauce ? "UI/food1/i_11_2" : sprites[i]);
    }
}

void zhushi::pourSauce(int ingredient) {
    const char* clip = pourClipOf(ingredient);
    // Ingredients without a pouring clip end here. For the others the effect is hidden again after
    // one second.
    if (!clip) return;
    startClip(node().child("tx").show().rig(), clip, false);
    after(1, &zhushi::hidPourTx);
}

void zhushi::hidPourTx() {
    node().child("tx").hide();
}
