#pragma once

#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace CoreUtils {

// Items kept per scene object, plus the items in registration order. Objects are keyed by instance id, which is
// never reused, so an entry left for a destroyed object can't be mistaken for a new one at the same address.
// Main thread only.
template <class Item> class SceneObjectsRegistry {
public:
    // Throws std::invalid_argument when the object is already registered (check Contains first); nothing changes then.
    void Register(const Engine::SceneObject& sceneObject, Item item) {
        auto [entry, added] = _registry.try_emplace(sceneObject.GetInstanceID(), item);
        if (!added)
            throw std::invalid_argument("SceneObjectsRegistry: '" + sceneObject.name() +
                                        "' is already registered; check Contains before Register");
        _items.push_back(std::move(item));
    }

    // Forgets the object and the first item equal to its item; nothing for an object that isn't registered.
    void Remove(const Engine::SceneObject& sceneObject) {
        auto entry = _registry.find(sceneObject.GetInstanceID());
        if (entry == _registry.end())
            return;
        auto item = std::find(_items.begin(), _items.end(), entry->second);
        if (item != _items.end())
            _items.erase(item);
        _registry.erase(entry);
    }

    bool Contains(const Engine::SceneObject& sceneObject) const {
        return _registry.contains(sceneObject.GetInstanceID());
    }

    // The object's item; throws std::out_of_range for an object that isn't registered.
    const Item& operator[](const Engine::SceneObject& sceneObject) const {
        auto entry = _registry.find(sceneObject.GetInstanceID());
        if (entry == _registry.end())
            throw std::out_of_range("SceneObjectsRegistry: '" + sceneObject.name() +
                                    "' is not registered; check Contains first");
        return entry->second;
    }

    const std::vector<Item>& items() const { return _items; }

private:
    std::unordered_map<int, Item> _registry;
    std::vector<Item> _items;
};

} // namespace CoreUtils
