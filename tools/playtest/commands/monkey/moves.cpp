// What a monkey can do. Input is posted rather than sent through the driver, as any tap may be the one that quits.
#include <filesystem>

#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "platform/file_utils.hpp"
#include "playtest/commands/monkey/monkey.hpp"
#include "playtest/commands/monkey/way_forward.hpp"
#include "playtest/driver/guide_follower.hpp"
#include "playtest/robot/cook.hpp"
#include "playtest/robot/hand.hpp"

namespace {

using Kind = InputEvent::Kind;

// All in seconds.
constexpr double minute = 60, hour = 60 * minute, day = 24 * hour;

}  // namespace

// No frame is played between the two, so the game meets both in the same one.
void Monkey::postTap(Vec2 point) {
    engine().post({Kind::Press, point});
    engine().post({Kind::Release, point});
}

/// Mostly too short for an animation to finish.
void Monkey::idle(int frames) {
    game_.step(oneOf({1, 2, random_.range(1, frames), random_.range(1, frames), frames}));
}

void Monkey::tap() {
    const Vec2 point = aim();
    engine().post({Kind::Press, point});
    // Gives 0, 1 or 2 frames. With 0 the press and the release fall into one frame.
    game_.step(random_.range(0, 3));
    engine().post({Kind::Release, point});
    idle(35);
}

void Monkey::tapBlindly() {
    postTap(anywhere());
    idle(10);
}

void Monkey::tapTwice() {
    // Aims just once, so the later taps land on whatever the first one has brought to that place.
    const Vec2 point = aim();
    for (int left = oneOf({2, 2, 2, 5}); left > 0; --left) {
        postTap(point);
        idle(12);
    }
}

void Monkey::tapInOneFrame() {
    const Vec2 first = aim();
    postTap(first);
    // The second target is also chosen before any frame is played, from the screen as it was
    // before the first tap took effect.
    postTap(random_.chance(0.5f) ? first : aim());
    if (random_.chance(0.1f)) engine().post({.kind = Kind::KeyDown, .key = Key::Back});
    idle(20);
}

void Monkey::hold() {
    const Vec2 point = aim();
    engine().post({Kind::Press, point});
    idle(90);
    // Back is pressed while the finger is still down, so what was held may be gone when the
    // release comes.
    if (random_.chance(0.2f)) pressBack();
    engine().post({Kind::Release, point});
    idle(10);
}

void Monkey::drag() {
    const Vec2 from = random_.chance(0.5f) ? aim() : anywhere();
    // Reaches up to 0.6 of the canvas from its middle, where the edge is at 0.5, so a drag can end
    // outside.
    const Vec2 to = anywhere() * 1.2f;
    engine().post({Kind::Press, from});
    for (int frame = 1, frames = random_.range(1, 15); frame <= frames; ++frame) {
        // The last step lands exactly on the end: four frames give 0.25, 0.5, 0.75 and 1 of the
        // way.
        engine().post({Kind::Move, mix(from, to, float(frame) / frames)});
        game_.step();
    }
    engine().post({Kind::Release, to});
    idle(20);
}

void Monkey::turnWheel() {
    engine().post({Kind::Wheel, anywhere(), {0, random_.real(-8, 8)}});
    idle(20);
}

void Monkey::pressBack() {
    engine().post({.kind = Kind::KeyDown, .key = Key::Back});
    idle(20);
}

void Monkey::type() {
    // Mixes plain input with a lone space, Chinese characters, format and path characters and a
    // run of forty digits.
    const char* text =
        oneOf({"a", "GIFT2025", " ", "礼包码", "%s{}&=/../", "0123456789012345678901234567890123456789"});
    engine().post({.kind = Kind::Text, .text = text});
    engine().post({.kind = Kind::KeyDown, .key = oneOf({Key::Backspace, Key::Enter, Key::Space})});
    idle(5);
}

void Monkey::waitLong() {
    game_.wait(random_.real(1, stageIsRunning() ? 25 : 6));
}

void Monkey::jumpClock() {
    const double span = oneOf({3 * minute, 3 * hour, 2 * day, 2 * day, 40 * day, 4000 * day});
    // The factor can be negative, so the clock also goes back: a span of 40 days can become up to
    // 24 days into the past.
    game_.skip(span * random_.real(-0.6f, 1));
    game_.step();
}

void Monkey::changeAdverts() {
    using enum platform::AdvertBehaviour;
    game_.setAdverts(oneOf({play, play, failToLoad, failWhileShown}));
}

/// A store may answer late, twice, or about something that was never asked for.
void Monkey::answerAsHost() {
    // Builds answers such as "7,1" or "-1,0", and incomplete ones such as "12," and "12".
    const std::string purchase = std::to_string(random_.range(-1, 30)) + oneOf({",1", ",1", ",0", ",", ""});
    game_.hostAnswers({platform::HostAnswer::Kind::purchase, purchase});
}

// The clock moves on while the game is paused, so it finds up to a day gone when it resumes.
void Monkey::minimise() {
    game_.setPaused(true);
    game_.skip(oneOf({1., hour, day}));
    game_.setPaused(false);
    game_.step();
}

// Shared by restart and kill, which have both closed the game by now. The clock may move in
// between, even a day back, so the save is also loaded at a time before it was written.
void Monkey::relaunch() {
    game_.skip(oneOf({0., minute, day, -day}));
    game_.launch();
    ++coverage_.restarts;
    if (std::filesystem::exists(profile().m_SavePath + ".damaged")) throw DriverError("the save did not load");
}

void Monkey::restart() {
    // A copy, because the live profile changes with the closing and the new launch.
    const SavedProfile before = profile();
    game_.close();
    relaunch();
    const PlayerManager& after = profile();
    // Levels, upgrades and clothes must come back unchanged. Coins and diamonds may have grown but
    // not shrunk.
    const bool kept = after.m_gq == before.m_gq && after.m_foodLev == before.m_foodLev &&
                      after.m_clothData == before.m_clothData && after.m_curMoney >= before.m_curMoney &&
                      after.m_curRmb >= before.m_curRmb;
    if (!kept) throw DriverError("progress was lost in a restart");
}

/// Ends the game without the save of closing, as a crash would.
void Monkey::kill() {
    const std::string path = profile().m_SavePath;
    const std::optional<std::string> lastSave = FileUtils::read(path);
    game_.close();
    // Closing has written a newer save, so the older one is put back over it before the launch.
    // Progress is not compared afterwards, as whatever came after that save is meant to be lost.
    if (lastSave) FileUtils::CreateFileWithBinary(path, *lastSave);
    relaunch();
}

void Monkey::obeyGuide() {
    if (visibleGuide()) followGuide(game_);
}

void Monkey::headForStage() {
    if (game_.scene() != AllMap::DADITU) return;
    // Clears away dialogs and guides first, as they would cover the buttons aimed at below.
    findWayForward(game_, random_);
    // Mostly a level's button and then the one that starts it. If no path matches, aim falls back
    // to a random point, so arriving in a stage is likely but not certain.
    for (const char* button : {random_.chance(0.15f) ? "/special" : "/gqPawn/", "/start"}) {
        postTap(aim(button));
        game_.wait(1.5);
    }
}

/// Plays properly for a while, so that the next careless moves meet combos, tips and dishes in flight.
void Monkey::cook() {
    if (!stageIsRunning()) return;
    Hand hand(game_, steadyPace, random_.range(0, 1000));
    Cook robot(game_, hand);
    const double end = hand.now() + random_.real(1, 15);
    while (game_.running() && stageIsRunning() && hand.now() < end) robot.work();
}

/// Random taps seldom win a stage, so now and then its goal is given away, for the sake of the screens that follow.
void Monkey::reachGoal() {
    if (!stageIsRunning()) return;
    canting& stage = *canting::instance;
    stage.addTargetNum(stage.m_gqTargetNum);
    // Shortens a stage that runs on time to 5 at most, and never lengthens one that has less left.
    if (stage.m_gqLimit == GQCONDITION_TIME) stage.m_gqLimitNum = std::min(stage.m_gqLimitNum, 5.f);
    if (random_.chance(0.3f)) sitOutStage(game_, random_);
}

void Monkey::proveWayForward() {
    ++coverage_.searches;
    findWayForward(game_, random_);
    // Now and then the stage is also left alone to its end, which shows that it does end without
    // help.
    if (stageIsRunning() && random_.chance(0.15f)) sitOutStage(game_, random_);
}
