/*
 * Handles finished items that a tap offers straight to customers. ServedItem::Click fixes the
 * order: the tutorial hook, the offer, then the hook that tells the machine its item is gone. What
 * that last hook does differs by machine, from lowering a count to restarting it after a short
 * delay.
 */
#include "kitchen/served_items.hpp"

#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "kitchen/batch_machines.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/miso_pot.hpp"
#include "kitchen/upgrades.hpp"
#include "kitchen/wine_machine.hpp"
#include "level/level_controller.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {
/// How long after a serve its machine starts on the next one.
constexpr float restartSeconds = 0.1f;
}  // namespace

void ServedItem::Click() {
    // Without this guard a second tap could serve the item again and run onServed twice.
    if (isLeaving_) return;
    // Comes before the offer, so a tap that no customer accepts still moves the tutorial on.
    onTapped();
    if (!canting::instance->getFood(node(), m_FoodId)) return;
    isLeaving_ = true;
    node().takesTouches = false;
    onServed();
}

void yuantong::onStart() {
    node().child(0).image().setSprite(fmt::format("UI/food2/i_17_{}", ingredientLevel(FOODTYPE_YUANTONGBINGJILING)));
}

void yuantong::onTapped() {
    advanceLessonAt({{lesson::toppings, 5}, {lesson::firstSundae, 6}});
}

void yuantong::onServed() {
    // The machine may make more only when the last cone of the batch has gone.
    if (--baseDevice->curNum <= 0) baseDevice->isCanCreate = true;
}

void xiguazhi::onStart() {
    node().child(0).image().setSprite(fmt::format("UI/food3/26_{}_u", ingredientLevel(FOODTYPE_XIGUAZHI)));
}

void xiguazhi::onTapped() {
    advanceLessonAt({{lesson::seafood, 7}});
}

void xiguazhi::onServed() {
    --m_baseDevice->m_curNum;
}

void jiushui::onTapped() {
    advanceLessonAt({{lesson::wine, 0}});
}

void jiushui::onServed() {
    // The machine is released by show after 0.1 s, not within the tap.
    after(restartSeconds, &jiushui::show);
}

void jiushui::show() {
    m_baseDevice->isCanCreate = m_baseDevice->isPlay = true;
}

void doufutang::onStart() {
    node().child(0).image().setSprite(misoPicture());
}

void doufutang::onTapped() {
    playSound("au_Food");
    advanceLessonAt({{lesson::wine, 0}});
}

void doufutang::onServed() {
    profile().getAchieve(ACHNOCANTING_ZHIZUOWEIZENGTANG, 1);
    profile().getDailyTask(DAILYTARGET_FOUR_SELL_WEIZENGTANG, 1);
    after(restartSeconds, &doufutang::show);
}

void doufutang::show() {
    // Clears the pot's ready flag, without which its onFrame would stay idle.
    m_baseDevice->Reset();
}
