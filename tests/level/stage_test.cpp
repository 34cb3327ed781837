/*
 * Builds stages by rewriting the game's tables in memory and then plays them through taps.
 * prepare() has to come first, since it launches the game and levels out prices, times and
 * bonuses; define() then writes the customers and the stage record, and play() chains both with
 * opening the stage. The remaining methods poll the running level until it reaches the state a
 * test needs.
 */
#include "stage_test.hpp"

#include "kitchen/cooked_item.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/portion_machines.hpp"
#include "kitchen/served_items.hpp"

void StageTest::prepare(int level) {
    launchAtLevel(level);
    for (auto& [id, ingredient] : data().foodUpgrade) ingredient.lockNum = 0;
    data().foodUpgrade.at(FOODTYPE_YUANTONGBINGJILING).money[0] = conePrice;
    // These two prices add up to a plain sundae: 10 + (30 - 10) = 30.
    data().foodUpgrade.at(FOODTYPE_BINGJILINGBEI).money[0] = 10;
    data().foodUpgrade.at(FOODTYPE_BINGJILING).money[0] = sundaePrice - 10;
    for (auto& [id, appliance] : data().deciveUpgrade) appliance.time = {1, 1, 1};
    profile().m_DeviceLev[DEVICE_YUANTONGJIQI] = maxUpgradeLevel;
    data().deciveUpgrade.at(DEVICE_BINGGUI).num[0] = 10;
    for (auto& [id, restaurant] : data().chengjianData) restaurant.m_addTime[0] = restaurant.m_addMoney[0] = 0;
    data().clothData.at(0) = {};
    for (auto& [booster, count] : profile().m_daojuNum) count = 0;
    profile().m_curMoney = profile().m_curRmb = 0;
}

guanqia& StageTest::define(const Stage& stage) {
    const bool special = stage.level >= firstSpecialLevel;
    const int id = special ? stage.level : stageRecordOf(stage.level, stage.stage);
    // A stage still being played is left before its rows are cleared.
    leaveStage();
    auto& rows = data().levelCustomerData;
    rows.clear();
    // This row belongs to the next id, so a stage that took customers without checking the id
    // would seat a sundae guest. The guests' own rows therefore start at key 2.
    rows[1] = {id + 1, {sundae, sundae}, 1, 0, 0, 0};  // somebody else's customer
    for (const Guest& guest : stage.guests) {
        const int number = int(rows.size()) + 1;
        rows[number] = {id, guest.order, guest.patience, guest.tip, guest.gap, guest.kind};
    }
    // A special level gets a record if it has none, while an unknown ordinary id throws.
    guanqia& record = special ? data().SpeciallevelData[id] : data().levelData.at(id);
    record = {.name = "Test",
              .id = stage.level,
              .gqTarget = {stage.goal, 0, 0},
              .gqTargetNum = stage.amount,
              .unlockReward = {firstClearCoins, 0, 0},
              .failedStop = stage.stop,
              .fqLimit = stage.limit,
              .fqLimitNum = stage.limitAmount};
    return record;
}

void StageTest::play(const Stage& stage) {
    // Only the first play() in a test launches, so edits to the profile carry over to later
    // stages.
    if (!game.running()) prepare(stage.level);
    define(stage);
    openStage(game, stage.level, stage.stage);
    untilStarted();
}

void StageTest::untilStarted() {
    // The instance is tested first because level() dereferences it.
    game.untilTrue([] { return canting::instance && level().m_isStart; });
}

roleLogic& StageTest::untilSeated(int count) {
    game.untilTrue([count] { return int(level().waitingCustomers().size()) >= count; }, 60, "a seated customer");
    return *level().m_curCustomer.at(count - 1);
}

// An empty freezer needs one tap to refill and another to put a portion on a plate. The search
// goes by dish id, so a sundae that has become another dish is passed over.
Node& StageTest::makeSundae() {
    const auto& freezer = game.node("freezer").get<PortionMachine>();
    if (freezer.m_curNum == 0) game.tap("freezer");
    game.untilTrue([&] { return freezer.m_curNum > 0 && !freezer.isRefilling(); });
    game.tap("freezer");
    game.wait(0.5);
    for (zhushi* dish : kitchen::dishesOn(game.node("kitchen/plates"))) {
        if (dish->dishId() == sundae) return dish->node();
    }
    throw DriverError("the freezer made no sundae");
}

void StageTest::serve(int dish) {
    if (dish == sundae) return game.tap(makeSundae());
    Node* ready = nullptr;
    // Cones appear without a tap on any machine, so this only waits for one. Cones on their way
    // out are skipped, or two quick calls could tap the same one.
    game.untilTrue([&] {
        for (Node* node : game.nodes("cone")) {
            const auto* item = node->tryGet<ServedItem>();
            if (item && !item->isLeaving() && game.canTap(*node)) ready = node;
        }
        return ready != nullptr;
    });
    game.tap(*ready);
}

void StageTest::pause() {
    const auto adverts = game.journal().adverts.size();
    game.tap("status/pause");
    // Not every pause brings an advert, so the journal's count from before the tap tells whether
    // there is one to watch.
    if (game.journal().adverts.size() > adverts) game.watchAdvert();
    game.wait(0.5);
}
