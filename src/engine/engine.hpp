#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/touch.hpp"

class AtlasStore;
class AudioOutput;
class Catalogue;
class DrawList;
class GlyphSource;
class Scheduler;
class Trigger;

/// The open scene. Its root holds "Canvas", "EventSystem" and any world objects.
struct Scene {
    std::string name;
    Ref<Node> root;
    Ref<Node> canvas;
    Ref<InputModule> input;
    /// If set, the root's other children are drawn at this place in the canvas, the largest z first.
    Ref<Node> worldLayer;
    /// World units in a canvas unit.
    float canvasScale = 1;
};

struct SceneDefinition {
    std::function<void(Scene&)> build;
    /// Loaded with the scene; all others are released then.
    std::vector<std::string> atlases;
    float canvasScale = 1;
};

/// A scene being loaded in the background. Its progress stops at 0.9 until activation is allowed.
struct SceneLoad : Tracked {
    std::string scene;
    float progress = 0;
    bool allowActivation = true;
};

enum class Key { Back, Space, Enter, Backspace };

/// Something the player did; points are in canvas units.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, Text };
    Kind kind = Kind::Move;
    Vec2 point{0, 0};
    Vec2 notches{0, 0};
    Key key = Key::Back;
    std::string text;
};

/// What the platform hands the engine. Everything must outlive it, and only the catalogue is required.
struct EngineSetup {
    const Catalogue* catalogue = nullptr;
    GlyphSource* glyphs = nullptr;
    AudioOutput* audio = nullptr;
    AtlasStore* atlases = nullptr;
    std::uint64_t seed = 0;
};

/// Owns the tree of nodes and runs it frame by frame. One exists at a time, reached through engine().
class Engine {
public:
    static constexpr float fixedStep = 0.02f;
    static constexpr float longestFrame = 0.1f;

    explicit Engine(const EngineSetup& setup);
    /// Destroys the scene and then the objects that outlive scenes, with their onDestroy.
    ~Engine();

    const EngineSetup devices;
    /// For everything that changes the game.
    Random random;
    /// For everything that only changes its look.
    Random cosmetic;
    TouchRouter touches;
    /// Called on every frame after the input, for the answers of the host, adverts and HTTP.
    std::function<void()> pollServices;
    /// Hears of each new error, also of those raised while the engine is being destroyed.
    std::function<void(const std::string&)> errorListener;

    // Running.

    void post(InputEvent event) { inbox_.push_back(std::move(event)); }
    void frame(float realSeconds);
    /// Lays out and fills the list, whose canvas covers `viewport`, in pixels.
    void draw(DrawList& list, Rect viewport);
    /// Brings layout groups and sliders up to date, as drawing and presses do.
    void layout();
    void setApplicationPaused(bool paused);
    void setApplicationFocused(bool focused);
    /// While held, only the overlay runs and takes touches, and the game's clocks stand still.
    void setHeld(bool held) { held_ = held; }
    bool held() const { return held_; }
    /// Whether the node's part of the tree runs now.
    bool runs(const Node& node) const { return !held_ || node.isInside(*overlay_); }

    // Time, in seconds.

    float timeScale = 1;
    float frameTime() const { return frameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    long long frameCount() const { return frameCount_; }

    // The keys of this frame.

    bool keyDown(Key key) const;
    /// Key and text events, in order.
    const std::vector<InputEvent>& keyEvents() const { return keyEvents_; }

    // Scenes and templates.

    void addScene(const std::string& name, SceneDefinition definition);
    bool hasScene(const std::string& name) const { return scenes_.contains(name); }
    /// Changes scene at the end of the frame; the last request wins.
    void loadScene(const std::string& name);
    Ref<SceneLoad> loadSceneInBackground(const std::string& name);
    Scene& scene() { return scene_; }
    /// Lets go of the atlases that a window brought in beyond those its scene lists, once the window is closed.
    void releaseExtraAtlases();
    /// Lets a node outlive its scene.
    void keep(Node& node);
    /// The parent of the nodes that outlive scenes.
    Node& keptRoot() { return *kept_; }
    /// A canvas above every scene, for the platform's own sheets and toasts. The input lock does not reach it.
    Node& overlay() { return *overlay_; }
    /// The first shown node of that name in the scene or among the kept ones.
    Node* findShown(std::string_view name) const;

    /// Registers a template under a resource name such as "Prefab/rmbEft".
    void addTemplate(const std::string& name, Template build) { templates_[name] = std::move(build); }
    /// Throws for an unknown name.
    const Template& findTemplate(const std::string& name) const;

    // Failures. The frame goes on; tests and the driver read the list.

    void reportError(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }
    /// Runs a callback, reporting what it throws with the node's path.
    template <class Fn>
    void guarded(const Node& node, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& error) {
            reportError(node.path() + ": " + error.what());
        }
    }

    Scheduler& scheduler() { return *scheduler_; }
    std::vector<Ref<Trigger>> triggers;

private:
    friend class Node;
    friend class Component;
    friend Node& instantiate(const Template&, Node&);

    /// The running components in tree order, gathered anew when the tree has changed.
    struct Roster {
        std::vector<Component*> starting, fixed, frame, layout;
        std::vector<Rig*> rigs;
    };
    /// Holds back every onCreate while something is put together.
    template <class Fn>
    decltype(auto) whileBuilding(Fn&& build) {
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } guard{++building_};
        return build();
    }
    void advanceClocks(float realSeconds);
    void deliverInput();
    void gather();
    void gather(Node& node);
    void runHook(const std::vector<Component*>& components, void (Component::*hook)());
    void startNewComponents();
    void runFixedSteps();
    void advanceRigs();
    void finishDestruction();
    void advanceSceneLoad();
    void changeScene();
    const SceneDefinition& definitionOf(const std::string& name) const;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Node> world_;
    Node* kept_;
    Node* overlay_;
    Scene scene_;
    std::map<std::string, SceneDefinition> scenes_;
    std::map<std::string, Template> templates_;
    std::string requestedScene_;
    std::unique_ptr<SceneLoad> sceneLoad_;

    Roster roster_;
    bool rosterStale_ = true;
    bool hasUncreated_ = false;
    int building_ = 0;
    std::vector<Ref<Node>> doomed_;
    std::vector<std::unique_ptr<Node>> graveyard_;

    std::vector<InputEvent> inbox_;
    std::vector<InputEvent> keyEvents_;
    std::vector<std::string> errors_;
    bool held_ = false;
    float frameTime_ = 0;
    float unscaledFrameTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double unstepped_ = 0;
    long long frameCount_ = 0;
};

Engine& engine();
const Catalogue& catalogue();

/// The scaled seconds this frame stands for.
inline float frameTime() {
    return engine().frameTime();
}
inline void setTimeScale(float scale) {
    engine().timeScale = scale;
}
