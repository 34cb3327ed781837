/*
 * Drives the costume screen by taps and compares what it shows with the profile in memory and the
 * one saved. The fixture finds a costume's slot through the costume table and reads the preview
 * from the skin on the chef's rig. Each test opens the scene first, then selects a slot, since the
 * buttons under "details" act on the selected costume.
 */
#include "engine/rig.hpp"
#include "framework/data/game_data.hpp"
#include "shop/shop_fixture.hpp"

using namespace testing;

namespace {

class Wardrobe : public ShopFixture {
protected:
    // Slots are numbered by m_showIdx and not by costume id, so a test can name a costume by id
    // whatever its place in the list.
    static std::string slotOf(int costume) {
        return "slot_" + std::to_string(tables().clothData.at(costume).m_showIdx);
    }
    std::string preview() const { return game.node("room/chef").rig().skin(); }
};

TEST_F(Wardrobe, EveryCostumeButTheLastIsBoughtForExactlyItsPrice) {
    launchIn("cloth");
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const clothProp& costume = tables().clothData.at(id);
        // A reference into the profile, so that writing to it sets the player's money and a
        // purchase shows in it at once. A sellType of 0 is paid from m_curMoney, any other from
        // m_curRmb.
        int& purse = costume.sellType == 0 ? profile().m_curMoney : profile().m_curRmb;
        game.tapWhenReady(slotOf(id));
        EXPECT_EQ(preview(), std::to_string(id));
        // One short of the price must be refused. The increment below then makes it exact: for a
        // price of 500, 499 fails, 500 succeeds and 0 is left.
        purse = costume.money - 1;
        game.tap("details/buy");
        game.tapWhenReady("needMoney/close");
        EXPECT_FALSE(profile().m_clothData[id]);

        ++purse;
        game.tapWhenReady("details/buy");
        game.tapWhenReady("purchased/ok");
        EXPECT_EQ(purse, 0);
        EXPECT_EQ(profile().m_equipCloth, id);
        EXPECT_TRUE(game.visible(slotOf(id) + "/hasEquip"));
        // The costume worn before is still owned but no longer worn. For id 1 this is costume 0,
        // which must therefore be owned from the start.
        EXPECT_TRUE(game.visible(slotOf(id - 1) + "/hava"));
        EXPECT_FALSE(game.visible("details/buy"));
    }
}

TEST_F(Wardrobe, AWornCostumeIsStillWornAfterARestart) {
    launchIn("cloth", 0, 5000);
    for (int id : {5, 6}) {
        game.tapWhenReady(slotOf(id));
        game.tap("details/buy");
        game.tapWhenReady("purchased/ok");
    }
    game.tapWhenReady(slotOf(5));
    game.tap("details/wear");
    // Selecting costume 9 without buying it only changes the preview. The reset must bring back 5,
    // and leaving with 9 on show must not save it.
    game.tap(slotOf(9));
    game.tap("reset");
    EXPECT_EQ(preview(), "5");
    game.tap(slotOf(9));
    game.tap("back");
    game.until("map");
    EXPECT_EQ(saved().m_equipCloth, 5);

    game.restart();
    game.open("cloth");
    EXPECT_EQ(preview(), "5");
    EXPECT_TRUE(game.visible(slotOf(5) + "/mask") && game.visible(slotOf(6) + "/hava"));
}

TEST_F(Wardrobe, ListsAndExplainsTheBonusesOfTheSelectedCostume) {
    launchIn("cloth");
    game.tap(slotOf(6));
    EXPECT_EQ(game.text("bonus_4/num"), "-1");
    EXPECT_EQ(game.text("bonus_1/num"), "+3");
    EXPECT_FALSE(game.visible("bonus_0"));
    game.tap("bonus_4");
    game.tap("bonus_1");
    // Exactly one explanation may be open, so tapping the second bonus has to close that of the
    // first.
    EXPECT_THAT(game.nodes("des"), ElementsAre(&game.node("bonus_1/des")));
    game.tap(slotOf(2));
    EXPECT_FALSE(game.visible("des"));
}

TEST_F(Wardrobe, TheChristmasCostumeComesFromItsPack) {
    launchIn("cloth", 99999, 99999);
    game.tap(slotOf(11));
    EXPECT_FALSE(game.visible("details/buy"));
    EXPECT_TRUE(game.visible("packHint"));

    sellOffers();
    game.tap(slotOf(11));
    game.tap("details/buy");
    game.tapWhenReady("pack/priceBut");
    game.answerStore(true);
    game.tapWhenReady("message/ok");
    game.tapWhenReady("pack/close");
    EXPECT_TRUE(game.visible(slotOf(11) + "/hava"));
    game.tapWhenReady("details/wear");
    EXPECT_EQ(profile().m_equipCloth, 11);
    // The pack is paid for through the store, so the diamonds stay as they were.
    EXPECT_EQ(profile().m_curRmb, 99999);
}

TEST_F(Wardrobe, ANoticeTakesOnlyTheFirstTapOfItsButtons) {
    launchIn("cloth", 100);
    const auto clicks = [this] { return std::ranges::count(game.takeSounds(), "au_Click"); };
    game.tapWhenReady(slotOf(1));
    game.tap("details/buy");
    game.wait(0.5);
    // The count is dropped on purpose: it uses up the clicks so far, so that the next count covers
    // only the two taps on the notice.
    clicks();
    game.tap("purchased/ok");
    game.wait(0.05);
    game.tap("purchased/ok");
    EXPECT_EQ(clicks(), 1);

    game.tapWhenReady(slotOf(2));
    game.tap("details/buy");
    game.wait(0.5);
    game.tap("needMoney/close");
    game.wait(0.05);
    // The notice has already taken the tap on its close button, so this one, 0.05 seconds later,
    // must not open the shop.
    game.tap("needMoney/toShop");
    game.wait(1);
    EXPECT_FALSE(game.visible("shop"));
    EXPECT_TRUE(game.canTap("back"));
}

TEST_F(Wardrobe, TooLittleMoneyLeadsToTheShop) {
    launchIn("cloth");
    game.tap(slotOf(1));
    game.tap("details/buy");
    game.tapWhenReady("needMoney/toShop");
    game.wait(1);
    EXPECT_TRUE(game.canTap("boosters/dj0/priceBut"));
}

}  // namespace
