/*
 * Checks how data and text tables are parsed, both as shipped and as short tables written in the
 * tests. Parsers ask a TextSource for the text of a path, so holding() can put a string in place
 * of the files while the parsing code stays the same. Rows become map entries and cells become
 * fields by their column, and input that does not fit raises a TableError. The last test covers
 * the formatting of durations, icon paths and reward captions.
 */
#include "framework/framework_test.hpp"

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

namespace {

class DataTables : public FrameworkTest {
protected:
    // Answers every path with the same text. The text is captured by value, because the source
    // outlives the argument it was made from.
    static TextSource holding(std::string text) {
        return [text](const std::string&) { return text; };
    }

    Tables read;
};

TEST_F(DataTables, BothLanguagesShipEveryKeyAndEveryRow) {
    for (const bool chinese : {false, true}) {
        if (chinese) speakChinese();
        game.restart();
        EXPECT_EQ(textOf(key_quxiao), chinese ? "取消" : "Cancel");
        // Comparing with the flag works in both directions: the name must start with the Chinese
        // word in the Chinese table and must not in the English one.
        EXPECT_EQ(tables().shopData.at(SHOP_TYPE_ZHOUKALIBAO).name.starts_with("周卡"), chinese);
        for (int key = 0; key < TextKey_Idx_count; ++key) EXPECT_NE(textOf(TextKey_Idx(key)), "") << key;
        EXPECT_EQ(tables().levelData.size(), 240u);
        EXPECT_EQ(tables().foodUpgrade.size(), 37u);
        EXPECT_EQ(tables().deciveUpgrade.size(), 16u);
        EXPECT_EQ(tables().clothData.size(), 12u);
    }
    // Pins two positions in the list of keys, so a key inserted before them is noticed.
    EXPECT_EQ(textKeyName(TextKey_Idx(164)), "key_queding");
    EXPECT_EQ(textKeyName(TextKey_Idx(228)), "key_free_use");
}

TEST_F(DataTables, RowsGoUnderTheirKeysAndCellsIntoTheirFields) {
    // Four heading rows come first. The S row is filed among the special levels under its own
    // number, 1000, but the A row goes under its position, 0, although its id is 5.
    read.reloadLevelData(
        holding("h\rh\rh\rh\rS,1000,0/0/0,1,0,0,0/0/0,0,1,1,0,2,0/0/0,0/0/0\r"
                "A,5,2/0/0/9, +30 ,0,0,70/0/0,-1,1,60,9,1,4/5/6,10/3/0"));
    EXPECT_FALSE(read.SpeciallevelData.at(1000).isSpecial);
    const guanqia& stage = read.levelData.at(0);
    // Spaces and a plus sign are accepted, so " +30 " reads as 30. Cells with slashes are split
    // into lists: 4/5/6 gives 5 at index 1, and 10/3/0 gives 3.
    EXPECT_THAT(
        (std::array{stage.id, stage.gqTarget[0], stage.gqTargetNum, stage.unlockReward[0], stage.failedStop,
                    stage.fqLimitNum, stage.unlockStart, stage.specialRewardNum[1], stage.specialRewardType[1]}),
        ElementsAre(5, 2, 30, 70, -1, 60, 9, 5, 3));

    // Each number equals its column counted from zero, so the expected values name the columns
    // directly. The word in column 10 shows that its text is not parsed as a number.
    read.reloadClothData(holding("h\r\n0,1,2,3,4,5,6,7,8,9,anything,11"));
    const clothProp& costume = read.clothData.at(0);
    EXPECT_THAT((std::array{costume.deleTime, costume.otherCustomer, costume.otherTime, costume.m_showIdx}),
                ElementsAre(5, 6, 7, 11));

    read.reloadChengJianData(holding("h\r9,1,2,3,4,5,6,7,8"));
    // The key is the row's position, here counted from 1, and not the 9 in its first cell.
    const chengJianData& ladder = read.chengjianData.at(1);
    EXPECT_THAT(
        (std::array{ladder.m_needGq[0], ladder.m_addTime[0], ladder.m_moneySpeed[0], ladder.m_upgradeNeedMoney[0]}),
        ElementsAre(3, 4, 7, 8));

    // This table ends its rows with a line feed, and the carriage return at the end neither adds a
    // row nor spoils the last number.
    read.reloadLevelCustomerData(holding("h\n7,3/3/1,40,5,anything,2,6\r"));
    EXPECT_THAT(read.levelCustomerData.at(1).m_food, ElementsAre(3, 3, 1));
    EXPECT_EQ(read.levelCustomerData.at(1).m_customerId, 6);

    read.reloadFoddUpgrade(holding("h\r99,Corn,1,1,1,1,1,text,0,0"));
    EXPECT_EQ(read.foodUpgrade.at(0).name, "Corn");

    read.reloadAchieveDate(holding("h\r0,2,a/b,1,9,1,1,0\r1,1,c,1,9,1,1,0"));
    EXPECT_THAT(read.achieveData.at(0).achDes, ElementsAre("a", "b"));
    EXPECT_FALSE(read.achieveData.contains(1));
}

TEST_F(DataTables, ABadTableIsNamedWithItsRowAndColumn) {
    game.launch();
    // Rows and columns count from 1 with the heading as row 1. The cases are text after a number,
    // a number too large for an int, a missing last cell, the key 0 used twice, and a final row
    // break that opens an empty third row.
    const std::pair<const char*, const char*> cases[] = {
        {"h\r0,a,1x,9,1,-1,1,0,b", "data/en/dailyTest, row 2, column 3"},
        {"h\r0,a,99999999999,9,1,-1,1,0,b", "row 2, column 3"},
        {"h\r0,a,1,9,1,-1,1,0", "row 2, column 9"},
        {"h\r0,a,1,9,1,-1,1,0,b\r0,a,1,9,1,-1,1,0,b", "row 3, column 1: the key"},
        {"h\r0,a,1,9,1,-1,1,0,b\r", "row 3, column 1"},
    };
    for (const auto& c : cases) {
        // A new Tables for each case keeps keys from an earlier one from clashing with this one.
        EXPECT_THAT([&] { Tables().reloadDailyTaskData(holding(c.first)); },
                    ThrowsMessage<TableError>(HasSubstr(c.second)));
    }
    // With four heading rows the first data row is row 5, and its list has only two parts.
    EXPECT_THAT([&] { read.reloadLevelData(holding("h\rh\rh\rh\rA,0,1/2")); },
                ThrowsMessage<TableError>(HasSubstr("row 5, column 3")));
    // A source that returns nullopt says that there is no such file, and the error names the path
    // instead of a row.
    EXPECT_THAT([&] { read.loadAll([](const std::string&) { return std::nullopt; }); },
                ThrowsMessage<TableError>(HasSubstr("data/common/level is missing")));
}

TEST_F(DataTables, TheTextTableMustHaveTheLanguageThatIsAskedFor) {
    const qzt::Common::GameLoader loader{holding(R"(<Msg><Item id="a" content_en="A &amp; B"/><Note id="b"/></Msg>)")};
    TextTable english, chinese;
    loader.ParserMsg(english, "msg", qzt::res_Location_en);
    EXPECT_EQ(english, (TextTable{{"a", "A & B"}}));
    // Parsing adds to the table it is given and does not clear it first, so a second run meets its
    // own key.
    EXPECT_THROW(loader.ParserMsg(english, "msg", qzt::res_Location_en), TableError) << "the key is there already";
    EXPECT_THROW(loader.ParserMsg(chinese, "msg", qzt::res_Location_ch), TableError);

    std::vector<TextTable> all;
    loader.ParserAllLanguageMsg(all, "msg");
    // Reading all languages at once is more lenient than asking for one: a language without text
    // gets an empty string under the key instead of an error.
    EXPECT_THAT(all, ElementsAre(english, TextTable{{"a", ""}}, TextTable{{"a", ""}}));
}

TEST_F(DataTables, DurationsIconsAndCaptionsReadAsTheyShould) {
    game.launch();
    // Fractions of a second are cut off, not rounded. 3725 is 3600 + 2 * 60 + 5, and hours run
    // past 99 rather than turning into days.
    EXPECT_EQ(qzt::Globle::GetTime(59.9f), "00:00:59");
    EXPECT_EQ(qzt::Globle::GetTime(3725), "01:02:05");
    EXPECT_EQ(qzt::Globle::GetTime(360000), "100:00:00");
    EXPECT_EQ(qzt::Globle::getIconPathByItemType(6), "UI/view/daoju/dj_6");
    EXPECT_EQ(qzt::Globle::getIconPathByItemType(7), "UI/other/coin");
    EXPECT_EQ(djName::getDjName(10, 15), "Congratulations:15Diamonds");
    // The amount appears in the caption for 10 but not for 3, where the 2 is left out.
    EXPECT_EQ(djName::getDjName(3, 2), "Congratulations:Cake");
    EXPECT_EQ(djName::getDjName(9, -1), std::nullopt);
}

}  // namespace
