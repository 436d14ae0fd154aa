/*
 * Mirrors transforms by the sign of their local x scale and finds descendants by name.
 */
#include "game/utilites/TransformUtils.h"

namespace Game::Utilites {

void TransformUtils::FlipTransforms(const std::vector<FlipTransform>& list, bool flip) {
    // An entry whose object is gone is passed over; with flip true and Invert true the scale turns
    // negative.
    for (const FlipTransform& entry : list)
        if (Engine::Transform* transform = entry.FlipObject.Get())
            SetScaleXSign(*transform, flip != entry.Invert);
}

Engine::Transform* TransformUtils::GetChildWithName(const Engine::Transform& transform, std::string_view name) {
    for (int i = 0; i < transform.childCount(); ++i) {
        Engine::Transform* child = transform.GetChild(i);
        // The transform passed in is not itself compared, just its descendants.
        if (child->name() == name)
            return child;
        if (Engine::Transform* found = GetChildWithName(*child, name))
            return found;
    }
    return nullptr;
}

void TransformUtils::SetScaleXSign(Engine::Transform& transform, bool positive) {
    Engine::Vector3 scale = transform.localScale();
    // Dropping the old sign first makes repeated calls harmless: -2 with positive true gives 2,
    // and again 2.
    scale.x = positive ? std::abs(scale.x) : -std::abs(scale.x);
    transform.SetLocalScale(scale);
}

} // namespace Game::Utilites
