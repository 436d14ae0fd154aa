#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvo::Testing::Hud {

// Builds a HUD piece from a template file's text, as the level scene places it; null (and a failed test) when the
// text does not read.
inline Engine::SceneObject* Place(const std::string& text) {
    auto read = Engine::Template::Read(text, "Hud.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    if (!read.Ok())
        return nullptr;
    return Engine::Object::Instantiate(read.value().get());
}

template <class T> T* Find(Engine::SceneObject* root, const char* path) {
    Engine::Transform* found = path ? root->transform().Find(path) : &root->transform();
    return found ? found->GetComponent<T>() : nullptr;
}

} // namespace Halvo::Testing::Hud
