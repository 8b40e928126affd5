#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small table that keeps its entries in the order they were added, since that order is often a rule of the game.
/// Adding or erasing an entry moves the others, so keep no pointer into it across either.
template <class Key, class Value>
class FlatMap {
public:
    using Entry = std::pair<Key, Value>;

    FlatMap() = default;
    FlatMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("a table was asked for an entry that it lacks");
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds the entry when it is missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool Erase(const Key& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    /// Asks once for each entry, in order.
    template <class Test>
    std::size_t EraseIf(Test test) {
        return std::erase_if(_entries, test);
    }
    void Clear() { _entries.clear(); }

    bool operator==(const FlatMap&) const = default;

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace Engine
