// What holds for every screen that opens from the map, whoever builds it.

#include "engine/ui/button.hpp"
#include "map_test.hpp"

using namespace testing;

// Walks through the map's screens in two ways: one looks for buttons that do nothing, the other
// compares the analytics events that each walk leaves behind.
class Screens : public MapTest {
protected:
    /// A player with money for everything, and a task, an achievement and every timed reward waiting.
    void arriveRich() {
        prepare(4);
        profile().m_curMoney = profile().m_curRmb = 100'000;
        profile().m_curOnlineTime = 301;
        profile().m_newAtciveVal = 450;
        // Progress equals the target and the reward is not yet taken, so the task can be claimed
        // at once. The achievement below likewise stands exactly at its first tier.
        profile().dailyTask.at(0) = {0, data().dailyTaskData.at(0).targetNum, false};
        profile().m_achieveList.at(0).curVal = data().achieveData.at(0).achTarVal[0];
        arrive();
    }

    /// Taps buttons in turn, and sits through a video where the list says "advert".
    void follow(const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) tap == "advert" ? game.watchAdvert() : press(tap);
    }

    // Collects the paths of buttons that a player could tap now but that have no handler for a tap
    // or a press. Disabled and covered buttons are left out, and so are direct children of the
    // level pawn, where a locked level may rightly have none.
    std::vector<std::string> deadButtons() const {
        std::vector<std::string> dead;
        for (Node* node : game.visibleNodes()) {
            const Button* button = node->tryGet<Button>();
            if (!button || !button->interactable || !button->tapped.empty() || !button->pressed.empty()) continue;
            const bool lockedLevel = node->parent()->name == "gqPawn";
            if (!lockedLevel && game.canTap(*node)) dead.push_back(node->path());
        }
        return dead;
    }
};

TEST_F(Screens, HaveNoButtonThatIsBoundToNothing) {
    const std::vector<std::vector<std::string>> routes{
        {"menu/toggle", "tray/signIn", "rewardView/reward", "btn_claim"},
        {"menu/toggle", "tray/settings"},
        {"menu/toggle", "tray/giftCode"},
        {"menu/toggle", "tray/rate"},
        {"menu/toggle", "tray/share"},
        {"hud/shop", "tabs/tab1", "product10/details"},
        {"hud/packs"},
        {"hud/weeklyCard"},
        {"hud/tasks"},
        {"hud/achievements", "row/get[0]"},
        {"hud/wheel"},
        {"hud/online"},
        {"hud/event"},
        {"hud/energy/add"},
        {"hud/upgrade", "foodTab", "restaurantTab", "restaurant/upgradeBut"},
        {"hud/upgrade", "upgrades/body/restaurant2"},
        {"gqPawn/4"},
        {"hud/wardrobe", "slot_11", "slot_1", "details/buy"},
    };
    arriveRich();
    // Each route starts on a new map, but the profile carries over, so what one route claims or
    // buys is gone for the next.
    for (const auto& route : routes) {
        arrive();
        for (const std::string& button : route) {
            press(button);
            // Looks after each press rather than at the end of the route, since a later screen may
            // cover the dead button of an earlier one.
            EXPECT_THAT(deadButtons(), IsEmpty()) << "after " << button;
        }
    }
}

TEST_F(Screens, ReportWhatThePlayerDoesInThem) {
    arriveRich();
    // The tier's name is part of an expected event, so it comes from the table and the test
    // survives a change of wording there.
    const std::string tier = data().achieveData.at(0).achDes[0];
    const struct {
        std::vector<std::string> taps;
        std::vector<std::string> events;
    } cases[] = {
        {{"hud/freeDiamonds", "advert"}, {"ads_freediamonds"}},
        {{"hud/packs"}, {"gp_新厨师专属礼包_show"}},
        {{"hud/shop", "jinbi/btn_ad", "advert"}, {"ads_freecoin"}},
        {{"hud/shop", "bundle1/priceBut"}, {"gq_shop_Want_Buy_2800Golds"}},
        {{"hud/shop", "tabs/tab1", "dj4/priceBut"}, {"gq_shop_Want_Buy_buding"}},
        {{"hud/shop", "product8/details"}, {"gp_美食大礼包_show"}},
        {{"menu/toggle", "tray/signIn", "btn_double", "advert"}, {"ads_doubledayreward"}},
        {{"hud/online", "offer/claim", "advert"}, {"watch_zaixian1"}},
        {{"hud/event", "goal1"}, {"newReward_newActive_100"}},
        {{"hud/tasks", "task0/but"}, {"gp_task_" + data().dailyTaskData.at(0).des}},
        {{"hud/achievements", "row/get[0]", "smallTip/btn_ad", "advert"},
         {"ads_doubuleachieve", "gp_ache_" + tier + "_0"}},
        {{"hud/wardrobe", "slot_1", "details/buy"}, {"gp_room_players", "gp_棒球帽"}},
    };
    for (const auto& [taps, events] : cases) {
        arrive();
        // Marks where this case's events begin. The comparison takes everything after it, in
        // order, so an extra event fails as well as a missing one.
        const std::size_t before = game.analyticsNames().size();
        follow(taps);
        const std::vector<std::string> all = game.analyticsNames();
        EXPECT_EQ(std::vector(all.begin() + before, all.end()), events);
    }
    // Runs over all cases together: of all these walks, just the wardrobe purchase may report
    // spending, 100 diamonds. Such entries are asked for by kind and do not show up in the lists
    // above.
    EXPECT_THAT(game.analyticsNames("itemUsed"), ElementsAre("使用道具:钻石：100"));
}
