/*
 * Shows that the player is never stuck, by tapping through whatever is on the screen until the map
 * or a stage can be played again. A visible guide is obeyed first, and otherwise the least tried
 * target is tapped, with a preference for buttons that close something. Running out of tries is
 * reported as a fault, together with the node tree. sitOutStage uses the same search to get past
 * interruptions while it waits for a stage to end.
 */
#include "playtest/commands/monkey/way_forward.hpp"

#include <algorithm>
#include <map>

#include "framework/data/constants.hpp"
#include "level/level_controller.hpp"
#include "playtest/commands/monkey/targets.hpp"
#include "playtest/driver/driver.hpp"
#include "playtest/driver/guide_follower.hpp"

namespace {

// With the wait before each try, this gives the game at least 120 seconds to come free.
constexpr int mostTries = 200;
constexpr double secondsBetweenTries = 0.6;
constexpr int longestStageSeconds = 900;

bool looksLikeAWayOut(const Target& target) {
    constexpr std::string_view names[] = {"close", "cancel", "no", "continue", "giveUp", "back", "ok"};
    return std::ranges::find(names, target.node->name) != std::end(names);
}

bool anyCanBeTapped(std::string_view pathPart, Random& random) {
    return std::ranges::any_of(targetsOnScreen(), [&](const Target& target) {
        return target.path.find(pathPart) != std::string::npos && reachablePoint(*target.node, random);
    });
}

bool isFreeToPlay(const Driver& game, Random& random) {
    // A held engine or a changed time scale means that something still stands between the player
    // and the game.
    if (engine().held() || engine().timeScale != 1) return false;
    if (game.scene() == AllMap::DADITU) return anyCanBeTapped("/gqPawn/", random) && game.canTap("hud/menu/toggle");
    // The very first stage has no pause button.
    return stageIsRunning() && anyCanBeTapped("/kitchen/", random) &&
           (!game.visible("status/pause") || game.canTap("status/pause"));
}

/// Taps what has been tried least, and of those a way out first.
void tapSomethingNew(Driver& game, Random& random, std::map<std::string, int>& tries) {
    std::vector<Target> targets = targetsOnScreen();
    std::erase_if(targets, quitsTheGame);
    std::ranges::stable_sort(targets, {}, [&](const Target& each) {
        constexpr int headStart = 3;
        // A way out tapped twice scores -1 and still goes before an untried button at 0. After the
        // third tap they are level, and the stable sort leaves them in tree order.
        return tries[each.path] - headStart * looksLikeAWayOut(each);
    });
    for (const Target& target : targets) {
        const std::optional<Vec2> point = reachablePoint(*target.node, random);
        if (!point) continue;
        ++tries[target.path];
        // One tap for each call, so that the screen can react before the next choice. If nothing
        // can be reached, nothing is tapped and the caller just waits again.
        return game.tap(*point);
    }
}

}  // namespace

// A paused stage does not count as running, because its time scale is zero.
bool stageIsRunning() {
    const Ref<canting>& stage = canting::instance;
    return stage && stage->m_isStart && !stage->m_isGameOver && engine().timeScale > 0 && !engine().held();
}

void findWayForward(Driver& game, Random& random) {
    std::map<std::string, int> tries;
    for (int attempt = 0; attempt < mostTries; ++attempt) {
        // Waits before looking, so that an animation from the last tap can move on.
        game.wait(secondsBetweenTries);
        // A game that has ended also returns quietly, so callers must check for it before they go
        // on.
        if (!game.running() || isFreeToPlay(game, random)) return;
        if (visibleGuide()) {
            followGuide(game);
        } else {
            tapSomethingNew(game, random, tries);
        }
    }
    throw DriverError("there is no way forward from\n" + game.tree());
}

void sitOutStage(Driver& game, Random& random) {
    // Holds on to this one stage, so that the loop does not go over to another that takes its
    // place in canting::instance.
    const Ref<canting> stage = canting::instance;
    for (int second = 0; stage && !stage->m_isGameOver && game.running(); ++second) {
        if (second > longestStageSeconds) throw DriverError("the stage never ends\n" + game.tree());
        // Only a stage that has started and then stopped needs help. Before its start, waiting is
        // enough.
        if (!stageIsRunning() && stage->m_isStart) findWayForward(game, random);
        game.wait(1);
    }
}
