/*
 * Checks the binary save format from both sides: a sample profile with known bytes is written and
 * read back, then the profile or its bytes are altered to see what the reader fills in and what it
 * refuses. Most tests build a SampleSave, change it, and pass the bytes through read(), which
 * gives a new profile or throws SaveError. The last test takes the cloud path instead, and so
 * loads into the running game's own profile.
 */
#include "framework/profile/save_format.hpp"

#include <climits>

#include "framework/framework_test.hpp"
#include "framework/sample_save.hpp"

using namespace std::string_literals;

namespace {

class SaveFormat : public FrameworkTest {
protected:
    // Reading needs tables() and the cloud test needs profile(), both of the running game, so the
    // game is launched before each test.
    void SetUp() override { game.launch(); }

    // The second argument is the clock at the moment of loading. It defaults to the moment at
    // which the samples are written, so nothing counts as a new day unless a test passes another
    // date.
    static SavedProfile read(std::string_view bytes, DateTime at = SampleSave::now) {
        return readSave(bytes, tables(), at).profile;
    }
};

TEST_F(SaveFormat, EveryFieldHasItsExactBytesInBothDirections) {
    // Comparing with fixed bytes in each direction matters: a write and a read that share one
    // mistake would still pass a plain round trip.
    for (int flagBit = 0; flagBit < 10; ++flagBit) {
        const SampleSave sample(flagBit);
        EXPECT_EQ(writeSave(sample.profile, SampleSave::now), sample.bytes) << flagBit;
        EXPECT_TRUE(read(sample.bytes) == sample.profile) << flagBit;
    }
    // The octal \023 is 19, the length of the timestamp behind it. An octal escape ends after
    // three digits, so the 2 of the year stays text, while a hexadecimal escape would swallow the
    // digits that follow.
    EXPECT_THAT(SampleSave().bytes, testing::StartsWith("\0232025-03-10 12:00:00"));
    EXPECT_THAT(SampleSave().bytes, testing::HasSubstr("\0230001-01-01 00:00:00"));
}

TEST_F(SaveFormat, LongTextsAndTheCloudBodyCarryTheirLength) {
    SaveWriter writer;
    writer(std::string(300, 'x'));
    // The length is stored in groups of seven bits, lowest first, with the top bit set while more
    // follow: 300 is 2 * 128 + 44, so 44 + 128 gives AC and then comes 02.
    EXPECT_EQ(writer.bytes(), "\xAC\x02" + std::string(300, 'x'));
    std::string text;
    SaveReader(writer.bytes())(text);
    EXPECT_EQ(text, std::string(300, 'x'));

    // The cloud body uses a fixed length of eight bytes instead, lowest first: 1234 is 04D2 in
    // hexadecimal. The s suffix is needed, since a plain literal would end at its first zero byte.
    EXPECT_EQ(cloudBody(std::string(1234, 'x')), "\xD2\x04\0\0\0\0\0\0"s + std::string(1234, 'x'));
}

TEST_F(SaveFormat, ACutFileIsRefusedUnlessItEndsBetweenBlocks) {
    const SampleSave sample;
    std::vector<size_t> accepted;
    // Tries each prefix from the empty one to the whole file. A refused size leaves before
    // push_back, so accepted ends up as the rising list of loadable sizes. An exception other than
    // SaveError is not caught and fails the test.
    for (size_t size = 0; size <= sample.bytes.size(); ++size) {
        try {
            read(sample.bytes.substr(0, size));
            accepted.push_back(size);
        } catch (const SaveError&) {
        }
    }
    EXPECT_EQ(accepted, sample.boundaries);
}

TEST_F(SaveFormat, MissingBlocksGetTheirDefaults) {
    const SampleSave sample;
    // The first boundary is the shortest file that loads. What it lacks is filled with starting
    // values, and the active time becomes the moment of loading.
    const SavedProfile oldest = read(sample.bytes.substr(0, sample.boundaries[0]));
    EXPECT_FALSE(oldest.m_isGetActive);
    EXPECT_EQ(oldest.m_starActiveTime, SampleSave::now);
    EXPECT_EQ(oldest.m_RotateNum, 5);
    EXPECT_EQ(oldest.m_getDoubRewardNum, 10);
    EXPECT_EQ(oldest.m_specialGq.at(1000), gqIndex{.id = 1000});
    EXPECT_EQ(oldest.m_achieveAdDic.size(), 49u);

    // With more blocks present, the file's own values must win over those defaults.
    const SavedProfile newer = read(sample.bytes.substr(0, sample.boundaries[3]));
    EXPECT_EQ(newer.m_RotateNum, sample.profile.m_RotateNum);
    EXPECT_EQ(newer.m_starActiveTime, sample.profile.m_starActiveTime);

    // A file that ends at the second boundary has no unlock flags of its own, so they are worked
    // out from levels 20 and 40: a value of -1 there leaves the flag false, and another value sets
    // it.
    for (int variant = 0; variant < 3; ++variant) {
        const SampleSave old(variant);
        const SavedProfile loaded = read(old.bytes.substr(0, old.boundaries[1]));
        EXPECT_EQ(loaded.isUnlockTwo, old.profile.m_gq[20].one != -1);
        EXPECT_EQ(loaded.isUnlockThr, old.profile.m_gq[40].one != -1);
    }
}

TEST_F(SaveFormat, AFileOfThreeRestaurantsGainsTheSushiBar) {
    struct Case {
        int variant, level59, highestLevel, level60;
    };
    // Level 60 is opened, with 0, only in the case where level 59 holds 1. Where level 59 holds 0,
    // level 60 stays at -1 although the highest level is 60.
    for (const Case c : {Case{1, -1, 47, -1}, {2, 0, 60, -1}, {0, 1, 60, 0}}) {
        const SampleSave old(c.variant, 3);
        // Guards the setup: if the sample's variants changed, the expectations below would be
        // checked against the wrong case.
        ASSERT_EQ(old.profile.m_gq[59].one, c.level59);
        const SavedProfile p = read(old.bytes.substr(0, old.boundaries[4]));
        EXPECT_EQ(p.m_curGqNuM, c.highestLevel);
        EXPECT_EQ(p.m_gq.at(60), (gqIndex{60, c.level60}));
        EXPECT_EQ(p.m_gq.at(79), gqIndex{79});
        // For positive whole levels the product is 1 only if all three added entries start at
        // level 1.
        EXPECT_EQ(p.m_cantingLevel.at(4) * p.m_foodLev.at(36) * p.m_DeviceLev.at(15), 1);
        EXPECT_EQ(p.m_lastTime.at(3), "2025-03-10 12:00:00");
        EXPECT_EQ(p.m_achieveList.at(48), achIsTar{48});
        EXPECT_EQ(p.m_teachStep.at(25), teachItem{25});
        EXPECT_FALSE(p.m_clothData.at(11));
    }
}

TEST_F(SaveFormat, ShortBlocksArePaddedFromTheTables) {
    SavedProfile p = SampleSave().profile;
    // Removes single entries rather than whole blocks, so the padding has to work by key: 1001
    // comes back with its default while its neighbour 1000 keeps its saved value.
    p.m_specialGq.erase(1001);
    p.m_achieveAdDic.erase(48);
    p.m_lastTime[2] = "";
    const SavedProfile loaded = read(writeSave(p, SampleSave::now));
    EXPECT_EQ(loaded.m_specialGq.at(1001), gqIndex{.id = 1001});
    EXPECT_EQ(loaded.m_specialGq.at(1000).one, 0);
    EXPECT_TRUE(loaded.m_achieveAdDic.contains(48));
    EXPECT_EQ(loaded.m_lastTime[2], "2025-03-10 12:00:00");
}

TEST_F(SaveFormat, AnotherDayOfTheMonthResetsTheDailyCounters) {
    SavedProfile p = SampleSave().profile;
    p.m_IsPingLunDay = p.lisShowQiandao = true;
    p.m_watchAdState = false;
    const std::string bytes = writeSave(p, SampleSave::now);

    // The tenth of April has the same day number as the saved tenth of March, so the counters
    // survive the month between them, and only m_watchAdState turns back to true.
    SavedProfile expected = p;
    expected.m_watchAdState = true;
    EXPECT_TRUE(read(bytes, DateTime(2025, 4, 10)) == expected);

    const DateTime tomorrow(2025, 3, 11);
    // Starts again from p, so m_watchAdState is expected to keep its saved false here, unlike in
    // the case above.
    expected = p;
    expected.m_IsPingLunDay = expected.lisShowQiandao = false;
    expected.m_watchGqNum = expected.m_playerWatchAdForCoinTimes = 0;
    expected.m_choujiangNum = expected.m_onLineRewardNum = 0;
    expected.m_curOnlineTime = 0;
    expected.m_RotateNum = 5;
    expected.m_getDoubRewardNum = 10;
    expected.m_choujiangTime = expected.m_watchLastTime = tomorrow;
    EXPECT_TRUE(read(bytes, tomorrow) == expected);
}

TEST_F(SaveFormat, AValueThatLeadsNowhereIsRefused) {
    // Each entry spoils one rule of a valid profile. Many values sit just past a bound, such as
    // highest level 80 when the levels are 0 to 79. Using [] with an absent key, as in
    // m_specialGq[5000], adds an entry that the tables do not know.
    void (*const spoilers[])(SavedProfile&) = {
        [](SavedProfile& p) { p.m_curGqNuM = 80; },
        [](SavedProfile& p) { p.m_curGqNuM = -1; },
        [](SavedProfile& p) { p.m_mainGqNum = 241; },
        [](SavedProfile& p) { p.m_gq[7].two = 2; },
        [](SavedProfile& p) { p.m_gq.emplace_back(); },
        [](SavedProfile& p) { p.m_specialGq[5000]; },
        [](SavedProfile& p) { p.m_cantingLevel[2] = 0; },
        [](SavedProfile& p) { p.m_cantingLevel[2] = 99; },
        [](SavedProfile& p) { p.m_foodLev[36] = 4; },
        [](SavedProfile& p) { p.m_DeviceLev[0] = 0; },
        [](SavedProfile& p) { p.m_lastTime[1] = "2025-02-30 00:00:00"; },
        [](SavedProfile& p) { p.m_equipCloth = 12; },
        [](SavedProfile& p) { p.m_achieveList[3].id = 4; },
        [](SavedProfile& p) { p.m_achieveAdDic[49]; },
        [](SavedProfile& p) { p.dailyTask[3].id = 82; },
        [](SavedProfile& p) { p.m_curDailyRewDay = 0; },
        [](SavedProfile& p) { p.m_onLineRewardNum = -1; },
        [](SavedProfile& p) { p.m_curMoney = -1; },
        [](SavedProfile& p) { p.m_curRmb = -1; },
        [](SavedProfile& p) { p.m_daojuNum[4] = -1; },
        [](SavedProfile& p) { p.m_teachStep[2].id = 99; },
        [](SavedProfile& p) { p.m_power = -1'000'000; },
        [](SavedProfile& p) { p.m_power = 51; },
        [](SavedProfile& p) { p.m_RotateNum = INT_MAX; },
        [](SavedProfile& p) { p.m_choujiangNum = 6; },
        [](SavedProfile& p) { p.m_getDoubRewardNum = 11; },
        [](SavedProfile& p) { p.m_onLineRewardNum = 6; },
        [](SavedProfile& p) { p.m_curOnlineTime = -60; },
        [](SavedProfile& p) { p.m_curDailyRewDay = 8; },
        [](SavedProfile& p) { p.m_vipMainDay = -7; },
        [](SavedProfile& p) { p.m_shengVipDay = p.m_vipMainDay + 1; },
        [](SavedProfile& p) { p.m_getVipRewDay = -1; },
        [](SavedProfile& p) { p.m_cantingMoney[3] = -1; },
        [](SavedProfile& p) { p.m_achieveList[5].curVal = -1; },
        [](SavedProfile& p) { p.dailyTask[1].target = -1; },
        [](SavedProfile& p) { p.m_clickVedioTen = -1; },
        [](SavedProfile& p) { p.m_clothData.resize(1'000'000); },
        [](SavedProfile& p) { p.m_teachStep.push_back({26}); },
        [](SavedProfile& p) { p.m_lastTime.push_back(p.m_lastTime[0]); },
    };
    for (const auto& spoil : spoilers) {
        // A fresh profile for each case keeps one spoiled value from hiding whether the next is
        // refused.
        SavedProfile p = SampleSave().profile;
        spoil(p);
        // The index comes from the distance between addresses, which works only because the loop
        // binds spoil by reference.
        EXPECT_THROW(read(writeSave(p, SampleSave::now)), SaveError) << "case " << &spoil - spoilers;
    }
}

TEST_F(SaveFormat, AListLongerThanTheTablesIsRefused) {
    // The game writes a booster for each kind, but a file made by hand may hold more.
    const SampleSave sample;
    // Rebuilds the booster block as the writer lays it out, the count and then the values, to find
    // where it starts in the file.
    SaveWriter boosters;
    boosters(7);
    for (const auto& [kind, count] : sample.profile.m_daojuNum) boosters(count);
    std::string bytes = sample.bytes;
    const size_t at = bytes.find(boosters.bytes());
    // Without a match, at would be no valid offset for the edits below, so the test has to stop
    // here.
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, "\x08\0\0\0");
    bytes.insert(at + boosters.bytes().size(), "\x01\0\0\0");
    EXPECT_THROW(read(bytes), SaveError);
}

TEST_F(SaveFormat, ACorruptByteAnywhereIsRefusedOrLeavesAPlayableProfile) {
    const SampleSave sample;
    for (size_t at = 0; at < sample.bytes.size(); ++at) {
        std::string bytes = sample.bytes;
        // Flips the top bit at even offsets and the other seven at odd ones, so the byte is sure
        // to change: 0x05 becomes 0x85 or 0x7a.
        bytes[at] ^= at % 2 ? 0x7f : 0x80;
        try {
            profile().loadFileFromOnline(cloudBody(bytes));
        } catch (const SaveError&) {
            continue;
        }
        // A changed byte may still form a legal value, so loading is allowed. What must hold then
        // is that the lookups driven by loaded values, such as the costume, level and sign-in day,
        // find their entries without throwing.
        ASSERT_NO_THROW({
            profile().wornCostume();
            profile().m_gq.at(profile().m_curGqNuM);
            profile().signInReward(profile().m_curDailyRewDay);
            for (int restaurant = 1; restaurant <= 4; ++restaurant) profile().getTimeMoneyRes(restaurant);
        }) << at;
        profile().m_mainGqNum = 0;
    }
}

}  // namespace
