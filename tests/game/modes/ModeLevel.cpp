/*
 * Hangs whatever a test asks for below one root object that is made on first use, so that
 * destroying the root ends the whole level. Child and Place go through root(), EnemyPoint builds
 * on Child and Template, and Run puts its routines on a component of the root. The templates sit
 * outside that tree, in a vector, and survive a Clear().
 */
#include "tests/game/modes/ModeLevel.h"

#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <utility>

namespace Game::GameModes::Testing {
namespace {

class RoutineHost : public Engine::Component {};

} // namespace

ModeLevel::~ModeLevel() {
    Engine::Object::Destroy(_root);
}

Engine::SceneObject& ModeLevel::root() {
    if (!_root)
        _root = Engine::SceneObject::Create("Level");
    return *_root;
}

Engine::SceneObject& ModeLevel::Child(const std::string& name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->transform().SetParent(&root().transform(), false);
    return *object;
}

Engine::SceneObject* ModeLevel::Place(const std::string& path, float x) {
    const auto* made = Engine::Resources::Load<Engine::Template>(path);
    EXPECT_NE(made, nullptr) << path;
    return made ? Engine::Object::Instantiate(made, Engine::Vector3{x, 0.0f, 0.0f}, Engine::Quaternion::identity(),
                                              &root().transform())
                : nullptr;
}

Engine::Template* ModeLevel::Template(const std::string& name) {
    auto made = Engine::Template::Read(R"({"objects":[{"name":"Skeleton"}]})", name + ".prefab.json");
    EXPECT_TRUE(made.Ok());
    // The vector owns the template through a unique_ptr, so the raw pointer returned below stays
    // valid when later calls make the vector grow.
    _templates.push_back(std::move(made).value());
    _templates.back()->SetName(name);
    return _templates.back().get();
}

Units::Enemies::SpawnPoint* ModeLevel::EnemyPoint(const std::string& id) {
    auto* point = Child("Spawn_" + id).AddComponent<Units::Enemies::SpawnPoint>();
    point->SetEnabled(false);
    if (!id.empty())
        point->SetSkeletonTemplate(Template(id));
    return point;
}

void ModeLevel::Run(Engine::Routine routine) {
    if (!_runner)
        _runner = root().AddComponent<RoutineHost>();
    _runner->StartCoroutine(std::move(routine));
}

void ModeLevel::Clear() {
    Engine::Object::Destroy(_root);
    _root = nullptr;
    // The runner is a component of the root just destroyed. Left set, it would make the next Run()
    // skip creating a new one and start its routine on a destroyed component.
    _runner = nullptr;
}

} // namespace Game::GameModes::Testing
