/*
 * Makes the basic nodes that the rest of the kit is built from: empty groups, pictures and rigs.
 * Everything goes through group, which adds the child and sets its place and size. On top of that,
 * image and rig add their component, and the more special builders call these with some options
 * filled in.
 */
#include "framework/widgets/chef.hpp"
#include "scenes/kit/kit.hpp"

namespace ui {

Node& group(Node& parent, std::string name, const GroupOptions& options) {
    return parent.addChild(std::move(name)).setAnchoredPosition(options.at).setSize(options.size);
}

Node& screen(Node& parent, std::string name) {
    return group(parent, std::move(name), {.size = canvasSize});
}

Node& image(Node& parent, std::string name, const ImageOptions& options) {
    Node& node = group(parent, std::move(name), {options.at, options.size}).setScale(options.scale);
    Image& picture = node.add<Image>(options.sprite);
    picture.color = options.color;
    picture.keepAspect = options.keepAspect;
    // Only a size of zero on both axes takes the sprite's own size; {200, 0} would stay as given.
    if (options.size == Vec2(0, 0)) picture.setNativeSize();
    return node;
}

Node& icon(Node& parent, std::string name, std::string sprite, Vec2 at, float size) {
    return image(parent, std::move(name),
                 {.sprite = std::move(sprite), .at = at, .size = {size, size}, .keepAspect = true});
}

Node& card(Node& parent, std::string name, Vec2 at, Vec2 size, const char* sprite) {
    return image(parent, std::move(name), {.sprite = sprite, .at = at, .size = size});
}

Node& rays(Node& parent, std::string name, Vec2 at, float size) {
    Node& node =
        image(parent, std::move(name), {.sprite = "UI/kit/rays", .at = at, .size = {size, size}, .color = gold});
    node.idleMotion = IdleMotion{.spin = -24};
    return node;
}

Node& rig(Node& parent, std::string name, const RigOptions& options) {
    Node& node = group(parent, std::move(name), {options.at}).setScale(options.scale);
    Rig& figure = node.add<Rig>(options.rig);
    figure.setSkin(options.skin);
    figure.startingClip = options.clip;
    figure.startingLoop = options.loop;
    figure.unscaled = options.unscaled;
    return node;
}

// The options come by value because they are changed here: the rig is replaced whatever the caller
// set, and an empty skin becomes the one from wornChefSkin.
Node& chef(Node& parent, std::string name, RigOptions options) {
    options.rig = "chef";
    if (options.skin.empty()) options.skin = wornChefSkin();
    return rig(parent, std::move(name), options);
}

}  // namespace ui
