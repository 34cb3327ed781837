#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

class Graphic;
class Image;
class Label;
class Rig;

/// A motion that is only drawn: it costs nothing while unseen and moves no tap target.
struct IdleMotion {
    Vec2 bob{0, 0};   ///< Units either way.
    float pulse = 0;  ///< Share of the size either way.
    float sway = 0;   ///< Degrees either way.
    float spin = 0;   ///< Degrees a second.
    float period = 1.2f;
    float phase = 0;  ///< Share of a period.
};

/// One object of the scene tree. It owns its children and its components.
class Node final : public Tracked {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    /// Multiplies the alpha of everything from here down.
    float opacity = 1;
    /// Presses inside the rectangle stop here, and go to the nearest handler from here up.
    bool takesTouches = false;
    /// Nothing below is drawn or touched outside the rectangle.
    bool clipsChildren = false;
    std::optional<IdleMotion> idleMotion;

    // The tree. Lookups that return a reference throw when there is nothing to return.

    Node& addChild(std::string name);
    Node* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    Node& child(int index) const;
    /// A child by name, or a descendant by a path such as "wait/Slider". Hidden nodes are found too.
    Node& child(std::string_view path) const;
    Node* find(std::string_view path) const;
    /// The first node of that name at any depth.
    Node* findDeep(std::string_view name) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    /// The children themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& childList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool isInside(const Node& ancestor) const;
    std::string path() const;

    enum class Keep { World, Local };
    /// Becomes the last child of another node, keeping its place on screen or its local values.
    void setParent(Node& parent, Keep keep = Keep::World);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront();

    bool active() const { return active_; }
    /// Active, like all its ancestors.
    bool shown() const;
    Node& setActive(bool active);
    Node& show() { return setActive(true); }
    Node& hide() { return setActive(false); }

    /// Takes effect at the end of the frame, or of the first frame after some scaled time.
    void destroy(float delay = 0);
    /// Leaves the tree at once. The memory is kept to the end of the frame.
    void destroyNow();
    bool doomed() const { return doomed_; }

    // Components. One added to a running scene outside a template is created before the next frame's onStart.

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        adopt(component, hooksOf<T>());
        return *component;
    }
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& get() const {
        if (T* match = tryGet<T>()) return *match;
        throwMissing(typeid(T).name());
    }
    template <class T>
    T& getOrAdd() {
        T* match = tryGet<T>();
        return match ? *match : add<T>();
    }
    /// The nearest such component from here up.
    template <class T>
    T* findAbove() const {
        T* match = tryGet<T>();
        return match || !parent_ ? match : parent_->findAbove<T>();
    }
    /// The first such component from here down, in tree order.
    template <class T>
    T* findBelow() const {
        T* match = tryGet<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->findBelow<T>();
        return match;
    }
    /// A node has one graphic at most.
    Graphic* graphic() const { return graphic_; }
    Image& image() const;
    Label& label() const;
    Rig& rig() const;

    // Handlers, written as for Callback: `node.onTap(map, &bigMapView::openLevel, 3)`. Each makes the node a Button.

    template <class Owner, class... Handler>
    Node& onTap(Owner& owner, Handler... handler) {
        tapEvent().add(owner, handler...);
        return *this;
    }
    template <class Owner, class... Handler>
    Node& onPress(Owner& owner, Handler... handler) {
        pressEvent().add(owner, handler...);
        return *this;
    }
    template <class Owner, class... Handler>
    Node& onRelease(Owner& owner, Handler... handler) {
        releaseEvent().add(owner, handler...);
        return *this;
    }

    // Place. The local position is that of the pivot, measured from the parent's pivot. Setters that take two numbers
    // keep z.

    Vec3 position() const;
    Node& setPosition(Vec3 position);
    Node& setPosition(Vec2 position);
    Node& setX(float x);
    Node& setY(float y);
    Node& setZ(float z);
    Vec3 scale() const { return scale_; }
    Node& setScale(Vec3 scale);
    Node& setScale(float scale) { return setScale(Vec3(scale)); }
    /// Degrees about each axis. A half turn about y mirrors.
    Vec3 rotation() const { return rotation_; }
    Node& setRotation(Vec3 degrees);
    Node& setRotation(float degreesAboutZ) { return setRotation(Vec3(0, 0, degreesAboutZ)); }
    Vec3 worldPosition() const;
    Node& setWorldPosition(Vec3 position);
    /// Moves by world units along the node's own turned axes.
    void translate(Vec3 offset);

    // The rectangle. Anchors and pivot are shares of a rectangle, (0, 0) at its lower left, and start in the middle.

    Vec2 size() const;
    Node& setSize(Vec2 size);
    /// The size beyond the space between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    Node& setSizeDelta(Vec2 delta);
    Vec2 pivot() const { return pivot_; }
    Node& setPivot(Vec2 pivot);
    Node& setAnchors(Vec2 min, Vec2 max);
    Node& setAnchor(Vec2 point) { return setAnchors(point, point); }
    /// The pivot, measured from the anchors.
    Vec2 anchoredPosition() const { return anchored_; }
    Node& setAnchoredPosition(Vec2 position);
    /// Fills the parent from now on, less a margin.
    Node& stretch(float margin = 0);
    /// The rectangle in the node's own space.
    Rect rect() const;

    Affine localTransform() const;
    Affine worldTransform() const;
    /// From the node's own space to canvas units, whatever the scene's world unit is.
    Affine canvasTransform() const;
    Rect canvasRect() const { return canvasTransform().bounds(rect()); }
    Vec2 fromCanvas(Vec2 point) const { return canvasTransform().inverse()(point); }
    bool containsCanvasPoint(Vec2 point) const;

private:
    friend class Engine;
    friend class Component;
    friend Node& instantiate(const std::function<Node&(Node&)>&, Node&);

    template <class T>
    static constexpr unsigned hooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool noStart = requires {
            requires std::same_as<decltype(&T::onStart), Inherited>;
        };
        constexpr bool noFixed = requires {
            requires std::same_as<decltype(&T::onFixedStep), Inherited>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::onFrame), Inherited>;
        };
        constexpr bool noLayout = requires {
            requires std::same_as<decltype(&T::onLayout), Inherited>;
        };
        return !noStart * Component::StartHook | !noFixed * Component::FixedHook | !noFrame * Component::FrameHook |
               !noLayout * Component::LayoutHook;
    }
    void adopt(Component* component, unsigned hooks);
    [[noreturn]] void throwMissing(const char* type) const;
    Event<>& tapEvent();
    Event<>& pressEvent();
    Event<>& releaseEvent();
    Vec2 anchorPoint() const;
    std::unique_ptr<Node> detach();
    void refresh(bool parentShown);
    void announceDestruction();
    void expireAll();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;
    bool active_ = true;
    bool doomed_ = false;
    bool dying_ = false;
    Vec2 anchored_{0, 0};
    float z_ = 0;
    Vec3 scale_{1, 1, 1};
    Vec3 rotation_{0, 0, 0};
    Vec2 sizeDelta_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
};

/// Builds a fresh object under a parent and returns it.
using Template = std::function<Node&(Node& parent)>;

/// Builds a template and then creates its components. Without a parent the object goes under the scene's root.
Node& instantiate(const Template& build, Node& parent);
Node& instantiate(const Template& build);
