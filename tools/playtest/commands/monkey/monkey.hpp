#pragma once

#include <map>
#include <set>

#include "engine/render/draw_list.hpp"
#include "playtest/driver/driver.hpp"

/// What monkeys have reached, over all their lives.
struct Coverage {
    std::map<std::string, long long> framesByScene;
    std::set<std::string> buttonsSeen;
    std::set<std::string> buttonsHit;
    int stagesWon = 0;
    int restarts = 0;
    int searches = 0;
};

/// One life of a careless player. The seed decides the profile and every move, so it replays exactly.
class Monkey {
public:
    /// With `trace` every move is printed before it is made.
    Monkey(DriverOptions options, Coverage& coverage, bool trace);

    /// The level, language and platform that the seed has chosen.
    std::string describe() const;
    /// Plays for at least so many frames. Throws DriverError at the first fault.
    void play(long long frames);
    Driver& game() { return game_; }

private:
    struct Move {
        const char* name;
        int weight;
        void (Monkey::*make)();
    };
    static const Move moves[];

    void begin();
    void fillProfile();
    void makeMove(const Move& move);
    const Move& chooseMove();
    void check();

    /// A point on something that takes touches, most likely on what has seldom been tapped.
    Vec2 aim(std::string_view pathPart = "");
    Vec2 anywhere();
    template <class Value>
    Value oneOf(std::initializer_list<Value> values) {
        return values.begin()[random_.range(0, int(values.size()))];
    }
    void postTap(Vec2 point);
    void idle(int frames);
    void relaunch();

    void tap();
    void tapBlindly();
    void tapTwice();
    void tapInOneFrame();
    void hold();
    void drag();
    void turnWheel();
    void pressBack();
    void type();
    void waitLong();
    void jumpClock();
    void changeAdverts();
    void answerAsHost();
    void minimise();
    void restart();
    void kill();
    void obeyGuide();
    void headForStage();
    void cook();
    void reachGoal();
    void proveWayForward();

    Random random_;
    Driver game_;
    Coverage& coverage_;
    bool trace_;
    int level_;
    bool hasLessons_;
    std::map<std::string, int> tapsByKind_;
    Ref<Component> lastStageWon_;
    DrawList list_;
};
