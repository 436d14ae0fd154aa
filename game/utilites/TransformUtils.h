#pragma once

#include "game/utilites/FlipTransform.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <cmath>
#include <ranges>
#include <string_view>
#include <vector>

namespace Game::Utilites {

class TransformUtils {
public:
    // Each component's local x scale becomes |x| when `flip` is true, -|x| when false; y and z stay. Elements may
    // be pointers or weak handles; null or destroyed ones are passed over.
    template <std::ranges::input_range Components> static void Flip(const Components& components, bool flip) {
        for (const auto& component : components)
            if (const Engine::Component* alive = Pointer(component))
                SetScaleXSign(alive->transform(), flip);
    }
    // Each entry's transform gets a positive x scale when `flip` differs from its Invert, else a negative one.
    static void FlipTransforms(const std::vector<FlipTransform>& list, bool flip);
    // Depth first in child order: a child named exactly `name`, else a match in its subtree, before the next
    // child. Null when there is none.
    static Engine::Transform* GetChildWithName(const Engine::Transform& transform, std::string_view name);

private:
    template <class T> static const Engine::Component* Pointer(T* component) { return component; }
    template <class T> static const Engine::Component* Pointer(const Engine::ObjectRef<T>& component) {
        return component.Get();
    }
    static void SetScaleXSign(Engine::Transform& transform, bool positive);
};

} // namespace Game::Utilites
