#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Game::Utilites {

// A pool of copies of one template component (projectiles, effects, floating texts). Freed copies are parked,
// deactivated, where the template stood, and handed out again newest first; nothing is destroyed by the pool.
// T's object may hold only registered components (Object::Instantiate copies it). T is a component type or an
// interface that the pooled component implements (the HUD pools views it knows only by interface).
template <class T>
requires std::derived_from<T, Engine::Component> || std::is_polymorphic_v<T>
class ItemPool {
public:
    // The template; its parent and world position are taken now.
    void SetPrototype(T& prototype) {
        _prototype = &prototype;
        _parentTransform = ComponentOf(prototype).transform().parent();
        _initPosition = ComponentOf(prototype).transform().position();
    }

    // The last freed copy, activated, under the parent it had (`parent` is not applied); otherwise a new copy of
    // the template under `parent`, or the template's parent, keeping the template's local placement and active
    // state. Copies destroyed by others meanwhile are passed over. Throws before SetPrototype.
    T* GetNewItem(Engine::Transform* parent = nullptr) {
        while (!_emptyItemIndexes.empty()) {
            const std::int32_t index = _emptyItemIndexes.back();
            _emptyItemIndexes.pop_back();
            _free[static_cast<std::size_t>(index)] = false;
            if (T* item = _items[static_cast<std::size_t>(index)].Get()) {
                ComponentOf(*item).sceneObject().SetActive(true);
                return item;
            }
        }
        return NewItem(parent);
    }

    // Frees a copy of this pool: it is parked at the template's position and deactivated. A copy already free, or
    // an item the pool did not make, is left alone.
    void Remove(T* item) {
        if (!item)
            return;
        const auto found = _indexes.find(item);
        if (found == _indexes.end())
            return;
        const auto index = static_cast<std::size_t>(found->second);
        // The address may be a newer object's, where a copy was destroyed by others.
        if (_free[index] || _items[index].Get() != item)
            return;
        _free[index] = true;
        _emptyItemIndexes.push_back(found->second);
        ComponentOf(*item).transform().SetPosition(_initPosition);
        ComponentOf(*item).sceneObject().SetActive(false);
    }

    // The copies whose own object is active, in creation order.
    std::vector<T*> GetActiveItems() const {
        std::vector<T*> active;
        for (const auto& reference : _items)
            if (T* item = reference.Get(); item && ComponentOf(*item).sceneObject().activeSelf())
                active.push_back(item);
        return active;
    }

    // The first copy, in creation order, that satisfies the predicate; null when none does.
    T* Get(const std::function<bool(T&)>& predicate) const {
        for (const auto& reference : _items)
            if (T* item = reference.Get(); item && predicate(*item))
                return item;
        return nullptr;
    }

private:
    static Engine::Component& ComponentOf(T& item) {
        if constexpr (std::derived_from<T, Engine::Component>)
            return item;
        else {
            auto* component = dynamic_cast<Engine::Component*>(&item);
            if (!component)
                throw std::logic_error("ItemPool: the pooled object is not a component; pool components only");
            return *component;
        }
    }

    T* NewItem(Engine::Transform* parent) {
        T* prototype = _prototype.Get();
        if (!prototype)
            throw std::logic_error("ItemPool::GetNewItem: no template (or it was destroyed); call SetPrototype first");
        Engine::Transform* under = parent ? parent : _parentTransform.Get();
        Engine::SceneObject* copy = Engine::Object::Instantiate(&ComponentOf(*prototype).sceneObject(), under, false);
        T* item = copy ? copy->GetComponent<T>() : nullptr;
        if (!item)
            throw std::logic_error("ItemPool::GetNewItem: the template's copy has no component of the pool's type");
        _indexes[item] = static_cast<std::int32_t>(_items.size());
        _items.emplace_back(item);
        _free.push_back(false);
        return item;
    }

    Engine::ObjectRef<T> _prototype;
    std::vector<Engine::ObjectRef<T>> _items;
    // A stack of indexes into _items.
    std::vector<std::int32_t> _emptyItemIndexes;
    Engine::ObjectRef<Engine::Transform> _parentTransform;
    Engine::Vector3 _initPosition;
    // Lookups that keep Remove constant-time however large the pool grows.
    std::unordered_map<const T*, std::int32_t> _indexes;
    std::vector<bool> _free;
};

} // namespace Game::Utilites
