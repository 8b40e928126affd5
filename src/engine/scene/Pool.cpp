/*
 * Spawns nodes from prefabs, reusing a shelved node if there is one and building a new one if not.
 * Each definition has one shelf, and a node remembers its number so that Despawn can put it back.
 * A spawn count tells a node's successive lives apart, which keeps a delayed despawn from ending a
 * later one.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/Scene.h"

namespace Engine {

Node& Pool::Take(const std::shared_ptr<const PrefabDefinition>& definition, Node* parent,
                 std::optional<Placement> placement) {
    const int shelf = ShelfOf(definition);
    const auto beginSpawn = [&](Node& node) {
        ++node._spawnCount;
        if (placement) {
            node.SetPosition(placement->Position);
            node.SetRotation(placement->Rotation);
        } else {
            node.SetLocalPosition(_shelves[shelf].LocalPlacement.Position);
            node.SetLocalRotation(_shelves[shelf].LocalPlacement.Rotation);
        }
    };
    if (!parent) parent = &Scene::Current().Root();

    if (Node* node = TakeShelved(shelf)) {
        // The parent comes first because a world position is converted through it, and activation
        // comes last so that hooks see the final placement.
        node->SetParent(*parent);
        beginSpawn(*node);
        node->SetActive(true);
        return *node;
    }
    return parent->Build(definition->Name, [&](Node& node) {
        definition->Build(node);
        node._shelf = shelf;
        // Noted before beginSpawn can overwrite it. The shelf is looked up by number each time, as
        // the build function may spawn other prefabs and so grow the vector.
        _shelves[shelf].LocalPlacement = {node.LocalPosition(), node.LocalRotation()};
        beginSpawn(node);
    });
}

int Pool::ShelfOf(const std::shared_ptr<const PrefabDefinition>& definition) {
    if (!definition) throw std::logic_error("an empty prefab was spawned");
    // Keyed by address, which stays unique because the shelf shares ownership of the definition.
    const auto [entry, isNew] = _shelfIndexes.try_emplace(definition.get(), static_cast<int>(_shelves.size()));
    if (isNew) _shelves.push_back({definition});
    return entry->second;
}

Node* Pool::TakeShelved(int shelf) {
    for (auto& nodes = _shelves[shelf].Nodes; !nodes.empty();) {
        Node* node = nodes.back();
        nodes.pop_back();
        if (!node) continue;
        node->_isShelved = false;
        return node;
    }
    return nullptr;
}

void Pool::Despawn(Node& node) {
    // Marked before the hooks run, so a hook that despawns the same node again returns here.
    if (std::exchange(node._isShelved, true)) return;

    // It goes on the shelf only after its hooks have run, so that none of them is handed the node it is disabling.
    node.SetActive(false);
    if (node._shelf < 0) return node.Destroy();
    node.SetParent(*Current()._storage);
    Current()._shelves[node._shelf].Nodes.emplace_back(node);
}

void Pool::Despawn(Node& node, float delay) {
    Current()._delayed.push_back({node, node._spawnCount, Time::Now() + delay});
}

void Pool::DespawnChildren(Node& parent) {
    // Each despawn takes a child out of this list, and its hooks may take out more, so the index
    // is checked again.
    for (std::size_t i = parent._children.size(); i-- > 0;) {
        if (i < parent._children.size() && parent._children[i]->_shelf >= 0) Despawn(*parent._children[i]);
    }
}

void Pool::Clear() {
    for (Shelf& shelf : Current()._shelves) {
        for (const Ref<Node>& node : shelf.Nodes) {
            if (node) node->Destroy();
        }
        shelf.Nodes.clear();
    }
}

void Pool::DespawnDue() {
    for (std::size_t i = 0; i < _delayed.size(); ++i) {
        if (_delayed[i].Due > Time::Now() + Time::Tolerance) continue;
        // Emptying the target marks the entry as handled for the clean-up below, whether or not
        // the node is still in the same life.
        Node* node = std::exchange(_delayed[i].Target, nullptr);
        if (node && node->_spawnCount == _delayed[i].SpawnCount) Despawn(*node);
    }
    std::erase_if(_delayed, [](const DelayedDespawn& delayed) { return !delayed.Target; });
}

} // namespace Engine
