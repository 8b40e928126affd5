/*
 * Keeps the scene tree and two values that each node derives from its ancestors: whether it is
 * active and its world transform. Activity is pushed down at once and the affected components are
 * told afterwards, while a transform is only marked stale and worked out when it is next read.
 * Building holds the component hooks back until a whole subtree exists, and destruction is queued
 * with the scene.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

namespace Engine {

Node::~Node() {
    // The reverse of the order they were made in, so that the engine's services outlive whatever uses them.
    while (!_children.empty()) {
        const std::unique_ptr<Node> child(_children.back());
        // The child leaves the list first and is deleted at the end of this pass, so its
        // destructor no longer finds itself among the children.
        _children.pop_back();
    }
    while (!_components.empty()) {
        const auto component = std::move(_components.back());
        _components.pop_back();
    }
}

Node& Node::AddChild(std::string name, Vec2 localPosition) {
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._localPosition = localPosition;
    // Below an unbuilt node the child is unbuilt too, which makes Attach hold back its components'
    // hooks.
    child._isBuilt = _isBuilt;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

Node& Node::Build(std::string name, const std::function<void(Node&)>& build) {
    Node& child = AddChild(std::move(name));
    child._isBuilt = false;
    child._isActiveInHierarchy = false;
    build(child);
    // Inside an outer build the flags stay off. The outermost call marks the whole subtree and
    // runs its hooks.
    if (!_isBuilt) return child;

    child.MarkBuilt();
    // Collected before any hook runs, since hooks may add to the tree. What they add is not in
    // this list, but Attach creates it at once because the nodes already count as built.
    std::vector<Component*> components;
    child.ForEachComponent([&](Component& component) { components.push_back(&component); });
    for (Component* component : components) component->Create();
    for (Component* component : components) component->RefreshActive();
    return child;
}

void Node::MarkBuilt() {
    _isBuilt = true;
    // Uses the parent's settled flag, so a node must be marked before its children.
    _isActiveInHierarchy = _isActiveSelf && _parent->_isActiveInHierarchy;
    for (Node* child : _children) child->MarkBuilt();
}

void Node::SetParent(Node& parent) {
    std::erase(_parent->_children, this);
    _parent = &parent;
    parent._children.push_back(this);
    InvalidateWorld();
    RefreshActive();
}

Node* Node::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &Node::_name);
    return child != _children.end() ? *child : nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::size_t Node::SiblingIndex() const {
    return std::ranges::find(_parent->_children, this) - _parent->_children.begin();
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The limit is taken after the removal: the last of 4 siblings is asked for with index 4, but
    // 3 remain, so it goes in at 3.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActive();
}

void Node::RefreshActive() {
    // Every flag is settled before any hook runs, so hooks may change the tree freely. They nest on one shared stack.
    auto& stack = Scene::Current()._refreshStack;
    // Each call handles just the part of the stack from here on. A nested call appends behind it
    // and cuts back to its own start, and may reallocate the stack, hence the indexes.
    const std::size_t first = stack.size();
    PropagateActive(stack);
    for (std::size_t i = first, last = stack.size(); i < last; ++i) stack[i]->RefreshActive();
    stack.resize(first);
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    const bool isActive = _isBuilt && _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
    // If this flag stays as it was, nothing below can change because of it, so the walk stops
    // here.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;

    // Movement from before the change would otherwise still shift the drawing through DrawOffset.
    _stepMovement = {};
    for (const auto& component : _components) affected.push_back(component.get());
    for (Node* child : _children) child->PropagateActive(affected);
}

void Node::Destroy() {
    Scene::Current()._doomedNodes.emplace_back(this);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    if (!_isBuilt) return;
    added.Create();
    added.RefreshActive();
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("the node \"{}\" has no {}", _name, type.name()));
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(_localPosition, position) != position) InvalidateWorld();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) InvalidateWorld();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateWorld();
}

const Affine& Node::World() const {
    if (std::exchange(_isWorldStale, false)) {
        const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
        // Reading the parent's transform refreshes every stale ancestor first. A fresh node
        // therefore never has a stale ancestor, which is what lets InvalidateWorld stop at a stale
        // node.
        _world = _parent ? _parent->World() * local : local;
    }
    return _world;
}

void Node::InvalidateWorld() {
    // Below a stale node everything is stale already, and has been told so.
    if (std::exchange(_isWorldStale, true)) return;
    // The node is already marked stale, so a hook that reads World gets the new transform.
    if (_isWatched) {
        for (const auto& component : _components) component->OnMoved();
    }
    for (Node* child : _children) child->InvalidateWorld();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->World().InversePoint(position) : position);
}

void Node::SetUp(Vec2 direction) {
    if (direction == Vec2{}) return;
    // Rotation is measured from +y and Angle from +x: straight up has the angle 90 and gives the
    // rotation 0.
    SetLocalRotation((_parent ? _parent->World().InverseVector(direction) : direction).Angle() - 90.0f);
}

void Node::Interpolate() {
    if (!std::exchange(_isInterpolated, true)) Scene::Current()._interpolated.emplace_back(this);
}

Vec2 Node::DrawOffset() const {
    Vec2 movement;
    for (const Node* node = this; node; node = node->_parent) movement += node->_stepMovement;
    // Counts back from the current position: with a movement of 4 and a progress of 0.25 the
    // offset is -3, a quarter of the way along the step.
    return movement * (Time::StepProgress() - 1.0f);
}

} // namespace Engine
