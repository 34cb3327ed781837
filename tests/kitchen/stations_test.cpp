/*
 * Checks the kitchen's machines: how much they hold, how long they work, when they refill and
 * which taps they ignore. Expected figures come from the upgrade tables or through
 * kitchen::workSeconds and kitchen::portions, so most tests hold when the tables are tuned. The
 * usual course is to open a stage at some level, bring a machine to the state in question by taps
 * and sales, and then measure game time or count nodes by name. The larger tests walk through a
 * table of cases and open a new stage for each.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "kitchen/batch_machines.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/miso_pot.hpp"
#include "kitchen/rice_cooker.hpp"
#include "kitchen/sauce_machine.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/upgrades.hpp"
#include "kitchen/wine_machine.hpp"
#include "kitchen_test.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

class Stations : public KitchenTest {
protected:
    // Counts nodes by name, so items that differ only in their state are counted alike.
    int count(const std::string& name) { return int(game.nodes(name).size()); }
};

TEST_F(Stations, HoldAsMuchAsTheUpgradeWindowPromises) {
    struct Case {
        int level;
        DeviceType appliance;
        const char* item;
        // Null where a case leaves it out, and then nothing is tapped.
        const char* source;  ///< What to tap for more, if it does not come by itself.
    };
    const Case cases[]{
        {parlourLevel, DEVICE_ZHIZUOTAI, "cup"},
        {parlourLevel, DEVICE_YUANTONGJIQI, "cone"},
        {steakLevel, DEVICE_HONGJIUJI, "glass"},
        {steakLevel, DEVICE_PANZI, "plates/plate"},
        {steakLevel, DEVICE_KAOROUJIA, "steak", "bin0"},
        {steakLevel, DEVICE_MIANGUO, "pasta", "bin2"},
        {seafoodLevel, DEVICE_ZHIZOTAI3, "plates/plate"},
        {seafoodLevel, DEVICE_ZHUGUO3, "fish", "bin18"},
        {seafoodLevel, DEVICE_ZHAZHIJI, "juice", "juicer"},
        {sushiLevel, DEVICE_ZHUOBAN, "plates/plate"},
        {sushiLevel, DEVICE_DOUFUTANGJINum, "bowl"},
    };
    for (const auto& [level, appliance, item, source] : cases) {
        for (int upgrades = 1; upgrades <= maxUpgradeLevel; ++upgrades) {
            open({.level = level, .upgrades = upgrades});
            // More taps than there are places, so the count is limited by the capacity and not by
            // the number of taps.
            for (int i = 0; source && i < 8; ++i) game.tap(source);
            // Time for every machine to finish. Food may pass its best meanwhile, but its node is
            // still counted.
            game.wait(12);
            // Tables start at entry 0, so level 1 reads entry 0.
            EXPECT_EQ(count(item), tables().deciveUpgrade.at(appliance).num.at(upgrades - 1))
                << "appliance " << appliance << " at " << upgrades;
        }
    }
}

TEST_F(Stations, WorkForTheTimeOfTheirLevelShowingATimerAndHoldItsPortions) {
    // Each case sets an appliance to work and says how to tell that the work is done, the timer that shows the wait
    // and, where the appliance keeps its portions itself, how many it then holds.
    struct Work {
        std::function<bool()> done;
        const Node* timer;
        // Empty for machines whose portions are separate items, and the amount is then not
        // checked.
        std::function<int()> held;
    };
    const auto timerOf = [](const Component& station) { return station.node().findDeep("timer"); };
    // The functions in the returned Work refer to the machine itself and not to a local copy, so
    // they stay valid as long as the stage is open.
    const auto refill = [=, this](auto& machine, const std::string& name) {
        // The machine has to be empty, since otherwise the tap would spend a portion and there
        // would be no wait to measure.
        EXPECT_EQ(machine.m_curNum, 0) << name;
        game.tap(name);
        return Work{[&machine] { return machine.m_curNum > 0; }, timerOf(machine),
                    [&machine] { return machine.m_curNum; }};
    };
    const auto cook = [=, this](int base) {
        const zhushi& food = startCooking(base);
        return Work{[&food] { return food.m_curFoodState >= FOOD_STATE_SHU; }, timerOf(food)};
    };
    const auto freezer = [=, this] { return refill(station<PortionMachine>("freezer"), "freezer"); };
    const auto stock = [=, this] { return refill(station<PortionMachine>("stock24"), "stock24"); };
    const auto riceCooker = [=, this] { return refill(station<mifanguoDevice>("riceCooker"), "riceCooker"); };
    const auto juicer = [=, this] {
        game.wait(3);  // it warms up first
        return refill(station<xiguaji>("juicer"), "juicer");
    };
    // The machine makes the player wait once both its nozzles are refilling.
    const auto sauce = [=, this] {
        // Sauce needs ice cream under it, so two cups are prepared to take the two portions.
        add(FOODTYPE_BINGJILING);
        add(FOODTYPE_BINGJILING);
        const auto& machine = station<guojiangjiDevice>("sauce11");
        game.tap("sauce11");
        game.tap("sauce11");
        EXPECT_EQ(machine.readyPortions(), 0);
        return Work{[&machine] { return machine.readyPortions() > 0; }, timerOf(machine)};
    };
    const auto coneMachine = [=, this] {
        auto& machine = station<yuantongji>("coneMachine");
        waitForOrder(0);
        // Waits until the machine has finished its batch, so that curNum is the full number.
        game.untilTrue([&] { return !machine.isCanCreate; });
        // The customer's order must hold at least this many cones, or the last of them would find
        // no buyer; three are ordered in the table below.
        const int batch = machine.curNum;
        // The next batch starts when the last cone of this one is served.
        for (int served = 0; served < batch; ++served) {
            for (Node* cone : game.nodes("cone")) {
                // A served cone stays in the scene while it leaves, and a second tap on it would
                // not count as a sale. The cones are looked up again for each one served.
                if (!cone->get<yuantong>().isLeaving()) {
                    game.tap(*cone);
                    break;
                }
            }
        }
        EXPECT_EQ(machine.curNum, 0);
        return Work{[&machine] { return machine.curNum > 0; }, timerOf(machine), [&machine] { return machine.curNum; }};
    };
    const auto wine = [=, this] {
        waitForOrder(0);
        Node& glass = make(0);
        // The glass knows which machine poured it; this is read before the tap, after which the
        // glass goes away.
        const jiushuiDevice& machine = *glass.get<jiushui>().m_baseDevice;
        game.tap(glass);
        // isCanCreate turns true when the machine begins to pour again. Without this wait the work
        // would look finished at once, because the flag is still false just after the tap.
        game.untilTrue([&] { return machine.isCanCreate; });
        return Work{[&machine] { return !machine.isCanCreate; }, timerOf(machine)};
    };
    const auto miso = [=, this] {
        waitForOrder(0);
        game.tap(make(0));
        // The bowls stand close, so the tap may take another than the one asked for.
        const doufutangDevice* emptied = nullptr;
        game.untilTrue([&] {
            // Looks for the pot that has lost its bowl. Pots that are not shown are skipped, since
            // they do not belong to this upgrade level.
            for (Node* pot : game.node("warmer").children()) {
                if (pot->shown() && !pot->get<doufutangDevice>().isReady) emptied = &pot->get<doufutangDevice>();
            }
            return emptied;
        });
        // The pointer is captured by value, because the local variable is gone when the function
        // is called.
        return Work{[emptied] { return emptied->isReady; }, timerOf(*emptied)};
    };
    struct Case {
        DeviceType appliance;
        int level;
        // Called only after the stage is open. It returns at the moment the work begins, which is
        // when the measuring starts.
        std::function<Work()> start;
        std::vector<std::vector<int>> orders{};
    };
    const Case cases[]{
        {DEVICE_BINGGUI, parlourLevel, freezer},
        {DEVICE_GUOJIANGJI, parlourLevel, sauce},
        {DEVICE_YUANTONGJIQI, parlourLevel, coneMachine, {{0, 0, 0}}},
        {DEVICE_HONGJIUJI, steakLevel, wine, {{0}}},
        {DEVICE_KAOROUJIA, steakLevel, [=] { return cook(FOODTYPE_NIUPAI); }},
        {DEVICE_MIANGUO, steakLevel, [=] { return cook(FOODTYPE_YIMIAN); }},
        {DEVICE_ZAOTAI, seafoodLevel, stock},
        {DEVICE_ZHUGUO3, seafoodLevel, [=] { return cook(FOODTYPE_LONGXIA); }},
        {DEVICE_ZHAZHIJI, seafoodLevel, juicer},
        {DEVICE_MIFANGUO, sushiLevel, riceCooker},
        {DEVICE_DOUFUTANGJI, sushiLevel, miso, {{0}}},
    };
    // The costume would shorten the cooking, so it is made to take nothing off the times in the
    // table.
    GameData::instance->clothData.at(profile().m_equipCloth).deleTime = 0;
    for (const auto& [appliance, level, start, orders] : cases) {
        // Straight from the table, so that the test notices if the kitchen reads the wrong level.
        const foodUpgrade& row = tables().deciveUpgrade.at(appliance);
        for (int upgrades = 1; upgrades <= maxUpgradeLevel; ++upgrades) {
            SCOPED_TRACE(fmt::format("{} at level {}", row.name, upgrades));
            open({.level = level, .upgrades = upgrades, .orders = orders});
            const Work work = start();
            // Stays true once the timer has been seen in any frame of the wait. The width is
            // checked as well, so a timer that is shown but has no size does not count.
            bool timed = false;
            const auto done = [&] {
                timed |= work.timer && work.timer->shown() && work.timer->canvasRect().size().x > 0;
                return work.done();
            };
            // Waiting for done also samples the timer on the way, so this has to come before the
            // check of timed.
            EXPECT_NEAR(secondsUntil(done), row.time.at(upgrades - 1), fewFrames);
            EXPECT_TRUE(timed) << "no timer showed the wait";
            // Read as soon as the work is done, before any portion can be spent.
            if (work.held) {
                EXPECT_EQ(work.held(), row.num.at(upgrades - 1));
            }
        }
    }
}

TEST_F(Stations, EveryUpgradeRaisesAPriceSavesTimeOrMakesRoom) {
    // Compares each level with the one below it: level is the entry of the higher one and level -
    // 1 that of the lower.
    for (int level = 1; level < maxUpgradeLevel; ++level) {
        for (const auto& [id, row] : tables().foodUpgrade) {
            // Rice is exempt, as its price need not rise.
            EXPECT_TRUE(id == FOODTYPE_MIFAN || row.money.at(level) > row.money.at(level - 1)) << row.name;
        }
        for (const auto& [id, row] : tables().deciveUpgrade) {
            // A zero in the first entry means that the appliance has no working time, or below, no
            // capacity, and there is nothing to compare. The last check demands that it has at
            // least one of the two.
            EXPECT_TRUE(row.time[0] == 0 || row.time.at(level) < row.time.at(level - 1)) << row.name;
            EXPECT_TRUE(row.num[0] == 0 || row.num.at(level) > row.num.at(level - 1)) << row.name;
            EXPECT_GT(row.time[0] + row.num[0], 0) << row.name;
        }
    }
}

TEST_F(Stations, AppearInTheLevelThatTeachesThem) {
    const std::pair<int, const char*> arrivals[]{{3, "bin14"},    {5, "sauce12/one"}, {21, "wine0"}, {22, "bin3"},
                                                 {25, "bin2"},    {27, "bin5"},       {41, "bin20"}, {43, "bin19"},
                                                 {43, "stock25"}, {61, "bin28"}};
    for (const auto& [level, station] : arrivals) {
        // The level before must not show the station yet, and the level itself must.
        open({.level = level - 1});
        EXPECT_FALSE(game.visible(station)) << station;
        open({.level = level});
        EXPECT_TRUE(game.visible(station)) << station;
    }
}

TEST_F(Stations, FreezerRefillsOnATapAndSpendsOnlyTheScoopsThatLand) {
    open({});
    auto& freezer = station<bingguiDevice>("freezer");
    game.wait(10);
    // Ten seconds without a tap change nothing, so the freezer does not refill by itself.
    EXPECT_EQ(freezer.m_curNum, 0);
    game.tap("freezer");
    const double start = engine().time();
    game.wait(2);
    // A tap during the refill must not start it over: the time is still measured from the first
    // tap.
    game.tap("freezer");
    game.untilTrue([&] { return freezer.m_curNum > 0; });
    EXPECT_NEAR(engine().time() - start, kitchen::workSeconds(DEVICE_BINGGUI), fewFrames);
    for (int i = 0; i < 5; ++i) game.tap("freezer");
    // Five taps, but each cup takes one scoop, so only as many portions are spent as there are
    // cups.
    EXPECT_EQ(freezer.m_curNum, kitchen::portions(DEVICE_BINGGUI) - int(plated().size()));
}

TEST_F(Stations, SauceMachineGivesTwoPortionsAndThenMakesThePlayerWait) {
    open({.upgrades = 2});
    // One scoop for each of three cups, so that the third tap on the sauce has a dish waiting and
    // fails only for want of sauce.
    for (int i = 0; i < 3; ++i) add(FOODTYPE_BINGJILING);
    auto& machine = station<guojiangjiDevice>("sauce11");
    ASSERT_EQ(machine.readyPortions(), 2);
    game.tap("sauce11");
    // The first nozzle refills from its own use, and so the wait is counted from here and not from
    // the second tap.
    const double firstUse = engine().time();
    game.tap("sauce11");
    game.tap("sauce11");
    EXPECT_EQ(plated()[1]->dishId(), 1);
    // The third cup is still plain ice cream, dish 13, while the second has become dish 1.
    EXPECT_EQ(plated()[2]->dishId(), 13);
    game.untilTrue([&] { return machine.readyPortions() > 0; });
    EXPECT_NEAR(engine().time() - firstUse, kitchen::workSeconds(DEVICE_GUOJIANGJI), fewFrames);
}

TEST_F(Stations, SaucePortionLastsUntilADishTakesIt) {
    open({});
    // No cup holds ice cream yet, so nothing takes the sauce and the jar has to keep it for the
    // tap after the scoop.
    game.tap("spareJar");
    add(FOODTYPE_BINGJILING);
    game.tap("spareJar");
    EXPECT_EQ(plated()[0]->dishId(), 3);
    EXPECT_FALSE(game.visible("spareJar"));
    // The first level has no spare jar from the start.
    open({.level = 0});
    EXPECT_FALSE(game.visible("spareJar"));
}

TEST_F(Stations, ConeMachineStartsAgainOnlyAfterItsLastCone) {
    // At this level a batch is two cones, and the customer wants both.
    open({.upgrades = 2, .orders = {{0, 0}}});
    waitForOrder(0);
    game.tap(make(0));
    game.wait(10);
    // After ten seconds there is still one cone: the machine does not top up a batch that is
    // partly sold.
    EXPECT_EQ(count("cone"), 1);
    game.tap("cone");
    EXPECT_NEAR(secondsUntil([&] { return count("cone") == 2; }), kitchen::workSeconds(DEVICE_YUANTONGJIQI), fewFrames);
}

TEST_F(Stations, JuicerFillsOnlyTheEmptyPlaces) {
    open({.level = seafoodLevel, .upgrades = 3, .orders = {{0}}});
    waitForOrder(0);
    game.tap(make(0));
    game.wait(10);
    // One of three glasses was sold, and the juicer does not replace it until it is tapped.
    EXPECT_EQ(count("juice"), 2);
    game.tap("juicer");
    game.wait(10);
    // Back to three and no more, so the two glasses that were still there are kept.
    EXPECT_EQ(count("juice"), 3);
}

TEST_F(Stations, AnyWineTapServesTheFirstGlassWhichIsThenPouredAgain) {
    open({.level = steakLevel, .upgrades = 2, .orders = {{0}}});
    waitForOrder(0);
    make(0);
    // The tap goes to the second machine, yet it is the glass of the first that is sold and then
    // poured again.
    game.tap(game.node("wine1/water").canvasRect().center());
    EXPECT_GT(stage().m_curMoney, 0);
    game.wait(1);
    EXPECT_FALSE(game.visible("wine0/glass"));
    EXPECT_TRUE(game.visible("wine1/glass"));
    // The limit is the full working time, although pouring has gone on during the second waited
    // above, so that second is the margin.
    game.untilVisible("wine0/glass", kitchen::workSeconds(DEVICE_HONGJIUJI));
}

TEST_F(Stations, WineTapDoesNotSellTheGlassThatIsLeaving) {
    // The customer wants two glasses, so a second sale would be possible and would show as twice
    // the price.
    open({.level = steakLevel, .orders = {{0, 0}}});
    waitForOrder(0);
    make(0);
    doubleTap(game.node("wine0/water"));
    EXPECT_EQ(stage().m_curMoney, tables().foodUpgrade.at(FOODTYPE_HONGJIU).money[0]);
}

TEST_F(Stations, MisoPotCooksAgainOnceItsBowlIsServed) {
    open({.level = sushiLevel, .orders = {{0}}});
    waitForOrder(0);
    game.tap(make(0));
    // Lets the served bowl disappear; otherwise it would be taken for the new one and the wait
    // would end at once. The second is added back below, and 0.1 seconds are allowed before the
    // pot starts.
    game.wait(1);
    EXPECT_NEAR(1 + secondsUntil([&] { return game.visible("bowl"); }), 0.1 + kitchen::workSeconds(DEVICE_DOUFUTANGJI),
                fewFrames);
}

TEST_F(Stations, RiceStaysInTheCookerWhileEveryPlateIsTaken) {
    open({.level = sushiLevel});
    // Four helpings are tried, but there are only two plates. The other two taps must leave the
    // rice where it is.
    for (int i = 0; i < 4; ++i) plate(FOODTYPE_MIFAN);
    EXPECT_EQ(count("rice"), 2);
    EXPECT_EQ(station<mifanguoDevice>("riceCooker").m_curNum, kitchen::portions(DEVICE_MIFANGUO) - 2);
}

TEST_F(Stations, WorkFastWithTheMagicPan) {
    struct Case {
        int level;
        const char* machine;
        // Full working time with the booster. The ring is read half a second after the tap, so for
        // 1.5 seconds it should be filled to about 0.33.
        double seconds;
    };
    for (const auto& [level, machine, seconds] :
         {Case{parlourLevel, "freezer", 1}, Case{seafoodLevel, "stock24", 1}, Case{seafoodLevel, "juicer", 1.5},
          Case{sushiLevel, "riceCooker", 1.2}}) {
        open({.level = level, .boosters = {DAOJU_KUAISHU}});
        // The juicer has to warm up before it accepts a tap; the others merely wait along.
        game.wait(3);
        game.tap(machine);
        const Image& ring = game.node(machine).findDeep("fill")->image();
        game.wait(0.5);
        EXPECT_NEAR(ring.fillAmount, 0.5 / seconds, 0.04) << machine;
    }
}

TEST_F(Stations, IgnoreTapsThatComeBeforeTheTutorialAsksForThem) {
    struct Case {
        int level;
        const char* station;
        // The sub-step from which the tap works; the one before it is tried first and has to do
        // nothing.
        int step, firstAllowedSubStep;
        const char* signOfWork;
    };
    const Case cases[]{{0, "freezer", lesson::firstSundae, 2, "freezer/timer"},
                       {20, "bin0", lesson::steak, 1, "steak"},
                       {25, "bin2", lesson::steak, 4, "pasta"},
                       {22, "bin0", lesson::sideDish, 1, "steak"}};
    for (const auto& [level, station, step, allowed, signOfWork] : cases) {
        open({.level = level});
        game.step();
        tutor().m_curStep = step;
        // The tutorial counts as running again, at the step set by hand above.
        tutor().isCompleete = false;
        for (const int subStep : {allowed - 1, allowed}) {
            tutor().m_teachNum = subStep;
            // The same tap in both passes, so only the sub-step can make the difference.
            game.tap(station);
            game.wait(0.3);
            EXPECT_EQ(game.visible(signOfWork), subStep == allowed) << "step " << step << ", sub-step " << subStep;
        }
    }
}

}  // namespace
