#pragma once

#include "game/player/ExtraSettingsPlayer.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

namespace Game::Buffs::Testing {

// A skin whose helper-ability point the hero takes.
inline constexpr const char* SkinJson = R"({"objects": [{"name": "Skin", "components": [
  {"type": "ExtraSettingsPlayer", "fields": {"_abilityPoint": {"ref": 1}}}],
  "children": [{"name": "AbilityPoint", "id": 1}]}]})";

// Gives the hero (an object with a Player) the ability point of a skin, as the skin's settings do at spawn: the
// skin's copy under a rig of the hero. The point, or none with a test failure.
inline Engine::Transform* GiveAbilityPoint(Engine::SceneObject& hero) {
    auto skin = Engine::Template::Read(SkinJson, "Skin.prefab.json");
    EXPECT_TRUE(skin.Ok()) << skin.message();
    if (!skin.Ok())
        return nullptr;
    Engine::SceneObject* rig = Engine::SceneObject::Create("Rig");
    rig->transform().SetParent(&hero.transform(), false);
    auto* settings = Engine::Object::Instantiate(skin.value().get())->GetComponent<Player::ExtraSettingsPlayer>();
    settings->Replacing(&rig->transform(), 0);
    return settings->GetPlayerHelperAbilityTransform();
}

} // namespace Game::Buffs::Testing
