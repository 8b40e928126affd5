#pragma once

#include <span>
#include <string>

#include "engine/base/Affine.h"
#include "engine/base/Interned.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A node is on one of 32 layers, which the game names. Physics and cameras choose nodes by a mask of them.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A place in the scene's tree. It owns its children and its components.
/// Nothing is freed before the end of the frame, so a node stays valid throughout any call that destroys or pools it.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Set these before the node's colliders and renderers become active, or tell those afterwards.
    Symbol Tag;
    int Layer = 0;

    // The tree

    Node& AddChild(std::string name, Vec2 localPosition = {});

    /// Adds a child and holds back every hook until `build` has made all of it. Then come all the `OnCreate` hooks and
    /// all the `OnEnable` hooks, each in tree order. Inside another build, they wait for that one.
    Node& Build(std::string name, const std::function<void(Node&)>& build);

    Node* Parent() const { return _parent; }

    /// Makes this the new parent's last child, and keeps the local transform.
    void SetParent(Node& parent);

    /// Not to be walked while hooks may add, move or pool children: `ChildRefs` is a snapshot.
    std::span<Node* const> Children() const { return _children; }
    Node* FindChild(std::string_view name) const;
    bool IsInside(const Node& ancestor) const;

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->_children.size()); }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Takes effect at the end of the frame.
    void Destroy();

    // Components

    /// Outside a build, the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component of a class or interface, enabled or not.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// For a component that the template is known to have.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    /// Starts with this node, as the two below do.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->FindInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        std::vector<Ref<T>> all;
        ForEachComponent([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
        });
        return all;
    }

    /// The direct children that have a `T`, or all of them as nodes.
    template <class T = Node>
    std::vector<Ref<T>> ChildRefs() const {
        std::vector<Ref<T>> all;
        for (Node* child : _children) {
            if (T* found = child->As<T>()) all.emplace_back(found);
        }
        return all;
    }

    /// This node itself, or its `T`.
    template <class T>
    T* As() {
        if constexpr (std::is_same_v<T, Node>) {
            return this;
        } else {
            return Find<T>();
        }
    }

    // The transform. Rotations are in degrees, anticlockwise.

    Vec2 LocalPosition() const { return _localPosition; }
    float LocalRotation() const { return _localRotation; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    const Affine& World() const;
    Vec2 Position() const { return World().Origin; }
    void SetPosition(Vec2 position);

    /// Where the node's own +y axis points in the world. Weapons and shots face this way.
    Vec2 Up() const { return World().AxisY.Normalized(); }

    /// A zero direction changes nothing.
    void SetUp(Vec2 direction);
    float Rotation() const { return Up().Angle() - 90.0f; }
    void SetRotation(float degrees) { SetUp(Vec2::FromAngle(degrees + 90.0f)); }

    /// Has `Component::OnMoved` called on this node's components from now on.
    void WatchTransform() { _isWatched = true; }

    /// For a node that moves in fixed steps: it and its children are drawn between its last two positions.
    void Interpolate();

    /// What to add to the world position when drawing in this frame.
    Vec2 DrawOffset() const;

private:
    friend class Pool;
    friend class Scene;

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : _components) visit(*component);
        for (const Node* child : _children) child->ForEachComponent(visit);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component);
    void MarkBuilt();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void InvalidateWorld();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _localPosition;
    float _localRotation = 0.0f;
    Vec2 _localScale{1.0f, 1.0f};
    Vec2 _stepStart;
    Vec2 _stepMovement;
    mutable Affine _world;
    mutable bool _isWorldStale = true;

    bool _isBuilt = false;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isWatched = false;
    bool _isInterpolated = false;

    // What the pool knows of a node that it made.
    int _shelf = -1;
    bool _isShelved = false;
    std::uint32_t _spawnCount = 0;
};

} // namespace Engine
