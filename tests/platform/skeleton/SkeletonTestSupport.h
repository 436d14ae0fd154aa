#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SkeletonTest {

// A hero: the root bone is turned a quarter, so that facing has rotations to mirror. Skins: the default one
// (the cape), a base look and two equipment skins.
constexpr const char* HeroJson = R"({
  "bones": [ {"name": "root", "rotation": 90},
             {"name": "hip", "parent": "root", "x": 0.5, "y": 1},
             {"name": "hand_R", "parent": "hip", "x": 1} ],
  "slots": [ {"name": "body", "bone": "hip", "attachment": "body"},
             {"name": "weapon", "bone": "hand_R", "attachment": "weapon"},
             {"name": "cape", "bone": "hip", "attachment": "cape"} ],
  "skins": [
    {"name": "default", "attachments": [ {"slot": "cape", "name": "cape", "path": "common/cape"} ]},
    {"name": "base", "attachments": [ {"slot": "body", "name": "body", "path": "base/body"},
                                      {"slot": "weapon", "name": "weapon", "path": "base/club"} ]},
    {"name": "Weapon", "attachments": [ {"slot": "weapon", "name": "weapon", "path": "items/sword"} ]},
    {"name": "Boots", "attachments": [ {"slot": "body", "name": "boots", "path": "items/boots"} ]} ],
  "animations": [ {"name": "idle", "duration": 0.5}, {"name": "Revive", "duration": 1.0} ],
  "atlases": [ {"name": "hero", "materials": ["hero_Material", "hero_Additive"]} ]
})";

inline std::unique_ptr<Engine::Skeleton::SkeletonData> HeroData() {
    std::string error;
    auto data = Engine::Skeleton::SkeletonData::FromJson(HeroJson, error);
    if (!data)
        ADD_FAILURE() << "hero data did not load: " << error;
    return data;
}

// Frames of a quarter second: exact in binary, so animation ends land on frames.
constexpr double Frame = 0.25;

// A world with one hero object whose skeleton is built from the hero data.
class HeroTest : public ::testing::Test {
protected:
    HeroTest()
        : data(HeroData()) {
        hero = Engine::SceneObject::Create("hero");
        view = hero->AddComponent<Engine::Skeleton::SkeletonAnimation>();
        EXPECT_TRUE(view->Initialize(*data));
    }

    Engine::Skeleton::SkeletonInstance& skeleton() { return *view->skeleton(); }
    Engine::Skeleton::AnimationState& state() { return *view->state(); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    std::unique_ptr<Engine::Skeleton::SkeletonData> data;
    Engine::SceneObject* hero = nullptr;
    Engine::Skeleton::SkeletonAnimation* view = nullptr;
};

} // namespace SkeletonTest
