#include "engine/engine.hpp"
#include "stage_test.hpp"

namespace {

/// What a costume changes in a stage, in the terms in which a player meets it.
struct Felt {
    int clock = 0;        // seconds on the clock of a timed stage
    int guests = 0;       // customers who come to a stage of one guest
    double patience = 0;  // seconds that a customer waits for a dish that never comes
    double combo = 0;     // seconds that a combo lasts after a serve
    int earned = 0;       // coins for an order of two cones, served one after the other, with its tip
};

class Costumes : public StageTest {
protected:
    static constexpr double precision = 0.1;

    double secondsUntil(const std::function<bool()>& done) {
        const double start = engine().time();
        game.untilTrue(done, 60);
        return engine().time() - start;
    }

    Felt wear(int costume) {
        profile().m_equipCloth = costume;
        Felt felt;
        play({.goal = GQTARGET_COIN,
              .amount = 1000,
              .limit = GQCONDITION_TIME,
              .limitAmount = 60,
              .guests = {{.order = {cone, cone}, .patience = 20, .tip = 20}, {.patience = 8}}});
        felt.clock = int(std::lround(level().m_gqLimitNum));
        untilSeated();
        const Ref<roleLogic> waiter = untilSeated(2);
        const double seated = engine().time();
        serve();
        serve();
        felt.combo = secondsUntil([] { return !level().m_isStartCommbo; });
        game.untilTrue([&] { return !waiter || !std::ranges::count(level().waitingCustomers(), waiter.get()); }, 60);
        felt.patience = engine().time() - seated;
        felt.earned = level().m_curMoney;

        play({});
        while (!level().m_isGameOver) {
            if (level().waitingCustomers().empty())
                game.step();
            else
                serve();
        }
        felt.guests = level().m_curTargetNum;
        return felt;
    }
};

TEST_F(Costumes, EachBonusOfEveryCostumeIsFeltInAStage) {
    prepare();
    const Felt plain = wear(CLOTHTYPR_MOREN);
    for (const auto& [id, costume] : tables().clothData) {
        SCOPED_TRACE(id);
        const Felt felt = wear(id);
        EXPECT_EQ(felt.clock - plain.clock, costume.otherTime);
        EXPECT_EQ(felt.guests - plain.guests, costume.otherCustomer);
        EXPECT_NEAR(felt.patience - plain.patience, costume.waitTime, precision);
        EXPECT_NEAR(felt.combo - plain.combo, costume.commboTime, precision);
        EXPECT_EQ(felt.earned - plain.earned, costume.xiaofei + 2 * costume.commboMoney);
    }
    EXPECT_EQ(plain.guests, 1);
}

}  // namespace
