#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace Engine {

struct PrefabDefinition {
    std::string Name;
    std::function<void(Node&)> Build;
};

/// An object template: a name, and the function that builds one. `T` is the component on its root that spawning
/// returns. Copies share one shelf of the pool, so make each prefab once and keep it.
template <class T = Node>
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, std::function<void(Node&)> build)
        : _definition(std::make_shared<PrefabDefinition>(PrefabDefinition{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return _definition != nullptr; }

private:
    friend class Pool;

    std::shared_ptr<const PrefabDefinition> _definition;
};

/// Reuses objects. A despawned one is inactive, has left its parent, and keeps its fields and its scale until it is
/// spawned again, which may be within the very call that despawned it.
class Pool {
public:
    /// As the parent's last child, where the template puts it.
    template <class T>
    static T& Spawn(const Prefab<T>& prefab, Node& parent) {
        return *Current().Take(prefab._definition, &parent, std::nullopt).template As<T>();
    }

    /// At a world position, which it has by the time it is enabled.
    template <class T>
    static T& Spawn(const Prefab<T>& prefab, Vec2 position, Node* parent = nullptr, float rotation = 0.0f) {
        return *Current().Take(prefab._definition, parent, Placement{position, rotation}).template As<T>();
    }

    /// Harmless when it is already despawned. A node that the pool did not make is hidden and destroyed.
    static void Despawn(Node& node);
    static void Despawn(Component& component) { Despawn(component.GetNode()); }

    /// After some game time, unless this spawn has ended by then.
    static void Despawn(Node& node, float delay);

    /// Every child that the pool made, last first.
    static void DespawnChildren(Node& parent);

    /// Destroys every despawned object, so that the crowd of one busy moment is not kept for the rest of the game.
    static void Clear();

    /// Counts a node's lives, so that a caller can tell whether the spawn it knew is still the one it has.
    static std::uint32_t SpawnCount(const Node& node) { return node._spawnCount; }

private:
    friend class Scene;

    struct Placement {
        Vec2 Position;
        float Rotation;
    };

    struct Shelf {
        std::shared_ptr<const PrefabDefinition> Definition;
        std::vector<Ref<Node>> Nodes;
        Placement LocalPlacement{};
    };

    struct DelayedDespawn {
        Ref<Node> Target;
        std::uint32_t SpawnCount;
        double Due;
    };

    static Pool& Current();

    Node& Take(const std::shared_ptr<const PrefabDefinition>& definition, Node* parent,
               std::optional<Placement> placement);
    int ShelfOf(const std::shared_ptr<const PrefabDefinition>& definition);
    Node* TakeShelved(int shelf);
    void DespawnDue();

    Node* _storage = nullptr;
    std::vector<Shelf> _shelves;
    std::unordered_map<const PrefabDefinition*, int> _shelfIndexes;
    std::vector<DelayedDespawn> _delayed;
};

} // namespace Engine
