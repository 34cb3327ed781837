/*
 * Redeems gift codes through the game's own window against a local `GameServer` and compares the
 * goods gained with what should be paid. `serve` has to run before a code can pay, because it
 * writes the codes file, starts the server and puts its address into the settings. `redeem` then
 * goes from the menu to a closed window again, so calls can follow one another.
 */
#include <fstream>

#include "rewards_test.hpp"
#include "server/game_server.hpp"

class GiftCode : public RewardsTest {
protected:
    void serve(GameServer::Fault fault = GameServer::Fault::none) {
        const std::string codes = game.dataFolder() + "/codes.txt";
        // The values 3, 4, +5 and 6 are the ones that pay; 7, `ok` and `5coins` must not, although
        // the server knows their codes.
        std::ofstream(codes) << "A 3\nB 4\nC +5\nx&y=1+2 6\nSEVEN 7\nOK ok\nMIXED 5coins\n";
        server.emplace(
            GameServer::Options{.dataFolder = game.dataFolder() + "/cloud", .codesFile = codes, .fault = fault});
        settings().web.giftCodeUrl = server->address();
    }

    void enter(const std::string& code) {
        openFromMenu("giftCode");
        game.tapWhenReady("giftCodeView/input");
        game.type(code);
    }

    void leave() {
        if (game.visible("reward/ok")) game.tapWhenReady("reward/ok");
        game.tapWhenReady("giftCodeView/btn_close");
        game.untilGone("giftCodeView");
    }

    Goods redeem(const std::string& code) {
        enter(code);
        game.tap("giftCodeView/btn_active");
        game.wait(1);
        // `gained` moves its baseline on every call, so the result is kept for both the check and
        // the return.
        const Goods paid = gained();
        EXPECT_EQ(game.visible("reward/ok"), paid != nothing);
        leave();
        return paid;
    }

    std::optional<GameServer> server;
};

TEST_F(GiftCode, PaysOnlyTheFourRewardNumbers) {
    serve();
    startOnMap();
    for (auto [code, coins] : {std::pair{"A", 1000}, {"B", 2000}, {"C", 5000}, {"x&y=1+2", 10000}}) {
        EXPECT_EQ(redeem(code), (Goods{{DAOJU_COIN, coins}})) << code;
    }
    // Sent unescaped, `A&B` would reach the server as the code A and be paid.
    for (const char* code : {"WRONG", "SEVEN", "OK", "MIXED", "A&B", ""}) EXPECT_EQ(redeem(code), nothing) << code;
    comeBackAfter(60);
    EXPECT_EQ(gained(), nothing);
}

TEST_F(GiftCode, ABrokenOrDeadServerGrantsNothing) {
    startOnMap();
    EXPECT_EQ(redeem("A"), nothing) << "no server is set";
    for (GameServer::Fault fault : {GameServer::Fault::error, GameServer::Fault::noLength}) {
        serve(fault);
        comeBackAfter(60);
        EXPECT_EQ(redeem("A"), nothing);
        // The settings still hold the address, so the next request goes to a server that is gone.
        server.reset();
        EXPECT_EQ(redeem("A"), nothing);
    }
}

TEST_F(GiftCode, SendsOneRequestAtATime) {
    serve();
    startOnMap();
    enter("A");
    // Both taps fall into one frame, so that the first cannot have been answered.
    const Vec2 button = game.node("giftCodeView/btn_active").canvasTransform()(Vec2(0, 0));
    using enum InputEvent::Kind;
    for (InputEvent::Kind kind : {Press, Release, Press, Release}) engine().post({.kind = kind, .point = button});
    game.wait(1);
    EXPECT_EQ(gained(), (Goods{{DAOJU_COIN, 1000}}));
}
