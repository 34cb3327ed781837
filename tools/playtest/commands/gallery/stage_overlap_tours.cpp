// What must stay apart on a stage: the chef of the opening walk and the kitchen, one guest and another, and the stars
// of a win and the status bar.
#include <fmt/core.h>

#include <map>

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "framework/data/constants.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "playtest/commands/gallery/album.hpp"
#include "playtest/commands/gallery/footprints.hpp"
#include "playtest/driver/profile_setup.hpp"
#include "playtest/robot/cook.hpp"
#include "playtest/robot/hand.hpp"

namespace {

/// A share of the narrower body that two may have in common without a player seeing them touch: hands and hair.
constexpr float touching = 0.15f, halfway = 0.5f;

bool started() {
    if (!canting::instance) throw DriverError("the stage has gone before it started");
    return canting::instance->m_isStart;
}

std::vector<std::pair<std::string, Rect>> kitchenPieces(Driver& game) {
    std::vector<std::pair<std::string, Rect>> pieces;
    for (Node* piece : game.node("kitchen").children()) {
        if (piece->name == "worktop") continue;
        if (const auto box = paintedBox(*piece)) pieces.emplace_back(piece->name, *box);
    }
    return pieces;
}

/// Plays the opening of a stage frame by frame, and complains whenever the chef is drawn over a piece of the kitchen.
void watchChef(Album& album, const std::string& picture) {
    Driver& game = album.game;
    const auto pieces = kitchenPieces(game);
    bool seen = false, posed = false;
    for (long long left = static_cast<long long>(Driver::usualLimit * Driver::framesPerSecond); !started(); --left) {
        if (left <= 0) throw DriverError("the stage does not start");
        game.step();
        const std::vector<Node*> chefs = game.nodes("intro/chef");
        const auto box = chefs.empty() ? std::nullopt : paintedBox(*chefs.front());
        if (!box) continue;
        seen = true;
        for (const auto& [name, piece] : pieces) {
            if (box->overlaps(piece)) album.complain("the chef of the opening walk stands over the kitchen's " + name);
        }
        if (!posed && chefs.front()->rig().clip() == "point") {
            posed = true;
            if (!picture.empty()) album.picture(picture, 0);
        }
    }
    if (!seen || !posed) album.complain("the chef did not walk in and point");
}

/// The third level of a restaurant, at every level of its appliances.
void showOpeningWalk(Album& album, int restaurant) {
    const int level = firstLevelOf(restaurant) + 2;
    album.launchAt(level);
    for (int upgrades = 1; upgrades <= maxUpgradeLevel; ++upgrades) {
        upgradeEverything(upgrades);
        openStage(album.game, level);
        const bool pictured = upgrades == 1 || upgrades == maxUpgradeLevel;
        watchChef(album, pictured ? fmt::format("walk{}", upgrades) : "");
    }
}

struct Body {
    const roleLogic* guest;
    Rect box;
    float depth;
    float moved;  ///< Since the last look, in world units.
};

/// Looks at the guests once a frame and remembers, of each two that overlap, which is in front.
class CrowdWatch {
public:
    explicit CrowdWatch(Album& album) : album_(album) {}

    void look() {
        const std::vector<Body> bodies = measure();
        std::map<std::pair<const roleLogic*, const roleLogic*>, bool> overlapping;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const float shared = sharedWidth(bodies[i].box, bodies[j].box);
                if (shared <= touching) continue;
                const auto pair = std::pair(bodies[i].guest, bodies[j].guest);
                const bool firstInFront = bodies[i].depth < bodies[j].depth;
                overlapping[pair] = firstInFront;
                judge(bodies[i], bodies[j], !inFront_.contains(pair) || inFront_.at(pair) == firstInFront);
                if (shared > halfway) pictureOnce(bodies[i], bodies[j]);
            }
        }
        inFront_ = std::move(overlapping);
    }

private:
    std::vector<Body> measure() {
        std::vector<Body> bodies;
        std::map<const roleLogic*, float> now;
        for (Node* node : engine().scene().root->children()) {
            const auto* guest = node->active() ? node->tryGet<roleLogic>() : nullptr;
            const auto box = guest ? paintedBox(*node) : std::nullopt;
            if (!box) continue;
            const float x = node->position().x;
            now[guest] = x;
            bodies.push_back({guest, *box, node->position().z, lastX_.contains(guest) ? x - lastX_.at(guest) : 0});
        }
        lastX_ = std::move(now);
        return bodies;
    }

    void judge(const Body& one, const Body& other, bool sameOrder) {
        const std::string both = fmt::format("{} and {}", one.guest->node().name, other.guest->node().name);
        if (one.depth == other.depth) album_.complain(both + " overlap at one depth");
        if (!sameOrder) album_.complain(both + " change places in depth while they overlap");
        if (one.moved * other.moved > 0) album_.complain(both + " overlap as they walk the same way");
    }

    /// The first time that one who walks is half behind one who stays.
    void pictureOnce(const Body& one, const Body& other) {
        if (pictured_ || (one.moved == 0) == (other.moved == 0)) return;
        pictured_ = true;
        album_.picture("passing-behind", 0);
    }

    Album& album_;
    std::map<const roleLogic*, float> lastX_;
    std::map<std::pair<const roleLogic*, const roleLogic*>, bool> inFront_;
    bool pictured_ = false;
};

/// A robot plays a stage through, and the guests are looked at as it goes.
void playCrowded(Album& album, int level, int stage) {
    Driver& game = album.game;
    album.launchAt(level);
    openStage(game, level, stage);
    game.untilTrue(started);
    Hand hand(game, steadyPace, 1);
    Cook cook(game, hand);
    CrowdWatch watch(album);
    untilTheStageEnds(game, [&] {
        cook.work();
        watch.look();
    });
}

/// Wins the first stage, and complains if a star of the success panel is drawn over the status bar.
void showStars(Album& album) {
    Driver& game = album.game;
    album.launchAt(0);
    openStage(game, 0);
    game.untilTrue(started);
    Hand hand(game, steadyPace, 1);
    Cook cook(game, hand);
    untilTheStageEnds(game, [&] { cook.work(); });
    game.untilVisible("success/tx/star");
    album.picture("won", Album::settlingTime);
    const std::vector<Node*> stars = game.nodes("success/tx/star/icon");
    if (stars.size() != 3) album.complain(fmt::format("the success panel shows {} stars", stars.size()));
    std::vector<Rect> starBoxes;
    for (Node* star : stars) {
        if (const auto box = paintedBox(*star)) {
            starBoxes.push_back(*box);
        } else {
            album.complain("a star of the success panel shows nothing");
        }
    }
    for (Node* part : game.node("status").children()) {
        const auto partBox = paintedBox(*part);
        for (const Rect& star : starBoxes) {
            if (partBox && partBox->overlaps(star)) album.complain("a star stands over the status bar's " + part->name);
        }
    }
}

}  // namespace

std::vector<Tour> stageOverlapTours() {
    std::vector<Tour> tours;
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        tours.push_back(
            {"stage-walk-" + restaurantTag(restaurant), [=](Album& album) { showOpeningWalk(album, restaurant); }});
    }
    // Levels and stages counted from 0: the parlour's 1-2 and 2-1, where guests come thick and fast.
    tours.push_back({"stage-crowd-1-2", [](Album& album) { playCrowded(album, 0, 1); }});
    tours.push_back({"stage-crowd-2-1", [](Album& album) { playCrowded(album, 1, 0); }});
    tours.push_back({"stage-stars", showStars});
    return tours;
}
