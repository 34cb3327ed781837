/*
 * Gives out one ingredient: CreateFood either puts it on plates that can take it or starts raw
 * food on a free stove place or pot. passesLessons comes first, since it both advances the
 * tutorial and can refuse the request. onStart draws the picture for the ingredient's level and
 * hides the dispenser while its ingredient is locked.
 */
#include "kitchen/dispenser.hpp"

#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/constants.hpp"
#include "framework/services/audio_manager.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/upgrades.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {

constexpr int sideDishLevel = 22;
/// An empty soup pot holds only its steam and its smoke.
constexpr int emptyPotChildren = 2;
const Vec2 placeInPot{3, -1.22f};

std::string pictureOf(shicaiType ingredient) {
    const int level = ingredientLevel(ingredient);
    if (ingredient == FOODTYPE_MIFAN) return fmt::format("UI/food4/13_{}_DEVICE", level);
    const char* suffix = restaurant() <= RESTAURANT_TYPE_NIUPAI ? "Device" : "u";
    return fmt::format("{}{}_{}_{}", foodFolderOf(restaurant()), int(ingredient), level, suffix);
}

}  // namespace

void device::onStart() {
    showLevel();
    if (!isUnlocked(id)) node().hide();
}

void device::showLevel() const {
    if (!isSeafood()) {
        // Toppings carry their picture on the first child and not on the node itself. The test
        // depends on the order of the food types.
        const bool isTopping = id >= FOODTYPE_QIAOKELISUI && id <= FOODTYPE_YINGTAO;
        return (isTopping ? node().child(0) : node()).image().setSprite(pictureOf(id));
    }
    for (const Node* child : node().children()) {
        child->image().setSprite(pictureOf(id));
        child->image().setNativeSize();
    }
}

void device::CreateFood() {
    if (!passesLessons()) return;
    playSound("au_Food");
    if (m_deviceType == DEVICE_TYPE_TIAOLIAO && !feedPlates(*m_SpawnPos, id)) logNoPlateFound();
    if (m_deviceType == DEVICE_TYPE_NORMAL) startCooking();
}

bool device::passesLessons() const {
    using namespace lesson;
    advanceLessonAt({{firstSundae, 2}, {sideDish, 1}, {sideDish, 3}});
    advanceLessonAt({{sushi, 3}, {sushi, 4}, {salmon, 3}, {salmon, 4}, {pepperSauce, 1}});
    if (id == FOODTYPE_HAIYU) advanceLessonAt({{seafood, 1}, {carrot, 0}});
    advanceLessonAt({{lobster, 0}});
    if (id == FOODTYPE_HULUOBO) advanceLessonAt({{carrot, 4}});
    if (id == FOODTYPE_FANQIETANGDI || id == FOODTYPE_NONGTANGTANGDI) advanceLessonAt({{seafood, 2}, {carrot, 1}});
    if (id == FOODTYPE_QIAOKELISUI) advanceLessonAt({{toppings, 1}});
    if (id == FOODTYPE_NIUPAI) advanceLessonAt({{steak, 1}});
    // In the steak lesson FOODTYPE_YIMIAN has to wait for sub-step 4 and other food for sub-step
    // 1. At sub-step 2 a steak passes and pasta is refused.
    if (tutor().m_curStep == steak && tutor().m_teachNum < (id == FOODTYPE_YIMIAN ? 4 : 1)) return false;
    advanceLessonAt({{pasta, 3}, {pasta, 4}});
    if (tutor().at(sideDish, 0) && !tutor().isCompleete && app().currentLevel() == sideDishLevel) return false;
    if (id == FOODTYPE_YIMIAN) advanceLessonAt({{steak, 5}, {pasta, 1}});
    if (id == FOODTYPE_HEIJIAOZHI) advanceLessonAt({{pepperSauce, 3}});
    return true;
}

void device::startCooking() const {
    Node* holder = nullptr;
    for (int slot = 0; !holder && slot < m_SpawnPos->childCount(); ++slot) holder = freeHolder(slot);
    // With every place taken, nothing is created.
    if (!holder) return;
    Node& food = instantiate(m_create, *holder).stretch().setScale(1);
    if (isSeafood()) {
        food.setPosition(placeInPot);
    } else {
        // The effect belongs to the place, one level above the holder. Pot food shows its own when
        // it enters its first state.
        holder->parent()->child("tx").show();
    }
}

// Names count from 1, so slot 0 is "tang1" or "guo1". A pot is free with exactly its two effects
// as children; food in it makes three. A stove place is free when its "food" holder is empty.
Node* device::freeHolder(int slot) const {
    if (isSeafood()) {
        Node* pot = m_SpawnPos->find(fmt::format("tang{}", slot + 1));
        return pot && pot->shown() && pot->childCount() == emptyPotChildren ? pot : nullptr;
    }
    const Node& place =
        id == FOODTYPE_YIMIAN ? m_SpawnPos->child(fmt::format("guo{}", slot + 1)) : m_SpawnPos->child(slot);
    Node* holder = place.find("food");
    return holder && holder->childCount() == 0 ? holder : nullptr;
}
