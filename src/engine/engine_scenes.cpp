/*
 * Registers scenes by name and replaces the running one. A change is requested first: loadScene,
 * or advanceSceneLoad for a background load, puts a name in requestedScene_. changeScene takes the
 * name from there, tears down the old tree and builds the new one from its definition.
 */
#include <stdexcept>

#include "engine/devices.hpp"
#include "engine/engine.hpp"

namespace {

constexpr float heldProgress = 0.9f;

Node* findShownBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.childList()) {
        // A hidden node is skipped with everything below it, even if its own name matches.
        if (!child->active()) continue;
        if (child->name == name) return child.get();
        if (Node* found = findShownBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Engine::addScene(const std::string& name, SceneDefinition definition) {
    scenes_[name] = std::move(definition);
}

const SceneDefinition& Engine::definitionOf(const std::string& name) const {
    if (!hasScene(name)) throw std::out_of_range("unknown scene \"" + name + "\"");
    return scenes_.at(name);
}

void Engine::loadScene(const std::string& name) {
    // Called for its throw: an unknown name fails here, at the request, and leaves the earlier
    // request as it was.
    definitionOf(name);
    requestedScene_ = name;
}

Ref<SceneLoad> Engine::loadSceneInBackground(const std::string& name) {
    definitionOf(name);
    sceneLoad_ = std::make_unique<SceneLoad>();
    sceneLoad_->scene = name;
    return sceneLoad_.get();
}

void Engine::advanceSceneLoad() {
    if (!sceneLoad_) return;
    // One call raises the progress to 0.9. A later call hands the scene over, once allowActivation
    // is set and no other request is waiting.
    if (sceneLoad_->progress < heldProgress) {
        sceneLoad_->progress = heldProgress;
    } else if (sceneLoad_->allowActivation && requestedScene_.empty()) {
        requestedScene_ = sceneLoad_->scene;
    }
}

void Engine::changeScene() {
    // Emptied before the build, so a request made while building is kept for a later change.
    const std::string name = std::exchange(requestedScene_, {});
    const SceneDefinition& definition = definitionOf(name);
    sceneLoad_.reset();
    if (scene_.root) scene_.root->destroyNow();
    finishDestruction();
    // Whatever stopped the clock went with the old scene, and could never start it again.
    timeScale = 1;
    if (devices.atlases) devices.atlases->keepOnly(definition.atlases);

    Node& root = world_->addChild(name);
    root.setSiblingIndex(overlay_->siblingIndex());
    // Filled in before the build, which receives scene_ and may call instantiate without a parent,
    // and that needs the root.
    scene_ = {.name = name, .root = root, .canvasScale = definition.canvasScale};
    scene_.canvas = root.addChild("Canvas").setSize(canvasSize).setScale(definition.canvasScale);
    scene_.input = root.addChild("EventSystem").add<InputModule>();
    guarded(root, [&] { whileBuilding([&] { definition.build(scene_); }); });
    gather();
}

void Engine::releaseExtraAtlases() {
    if (devices.atlases && scene_.root) devices.atlases->keepOnly(definitionOf(scene_.name).atlases);
}

void Engine::keep(Node& node) {
    // Local keeps the node's own numbers, not its place on screen.
    node.setParent(*kept_, Node::Keep::Local);
}

Node* Engine::findShown(std::string_view name) const {
    return findShownBelow(*world_, name);
}

const Template& Engine::findTemplate(const std::string& name) const {
    if (!templates_.contains(name)) throw std::out_of_range("unknown template \"" + name + "\"");
    return templates_.at(name);
}
