/*
 * Sets up a scene with a known camera and canvas, and supplies stub infos for an enemy, a boss, a
 * door, a trap and a hero profile. Getters that can vary read public fields, so a test changes a
 * field and, where the stub keeps callbacks, raises them itself; changing a field notifies nobody.
 * Some stubs create anchor objects when constructed, so the fixture's world has to exist before
 * them. The fixed camera lets a test work out screen positions by hand.
 */
#pragma once

#include "game/presentation/Registration.h"
#include "game/shared/IBossEnemyProfileInfo.h"
#include "game/shared/IDoorInfo.h"
#include "game/shared/IEnemyProfileInfo.h"
#include "game/shared/IRechargeableInfo.h"
#include "game/shared/ISpecialPlayerProfileInfo.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Halvo::Testing::Hud {

// A level's HUD canvas over a main camera that maps world (0, 0) to the middle of a 1920 x 1080 screen at 108
// points a unit, with the HUD's view templates read from the sample content.
class InfoViewScene : public ::testing::Test {
public:
    // A bare object at a world point.
    static Engine::Transform* Anchor(const std::string& name, Engine::Vector3 at) {
        // Public and static because the stubs below, which do not derive from the fixture, call
        // this from their constructors. The object gets no parent, so the point given is its
        // position in the world.
        auto* object = Engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        return &object->transform();
    }

protected:
    InfoViewScene() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Game::Presentation::RegisterTypes();
        Engine::Screen::SetSize(1920, 1080);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view: 5 shows 10 units, and 1080 / 10
        // gives the 108 points a unit.
        camera->SetOrthographicSize(5.0f);
        canvas = Engine::SceneObject::Create("HUD");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::Time::SetTimeScale(1.0);
    }

    // A copy of the content's template under the canvas.
    Engine::SceneObject* Instantiate(const std::string& path) {
        // A failed load is recorded but does not stop the test, so the caller has to check for
        // null. ASSERT_NE cannot be used here, since it returns without a value.
        auto* proto = Engine::Resources::Load<Engine::Template>(path);
        EXPECT_NE(proto, nullptr) << path;
        return proto ? Engine::Object::Instantiate(proto, &canvas->transform()) : nullptr;
    }
    // The component of the object at `path` below `root`; fails the test when there is none.
    template <class T> static T* At(Engine::SceneObject& root, const std::string& path) {
        // A missing object and a missing component both end as null with one failure that names
        // the path; the caller still has to check the result.
        Engine::Transform* found = root.transform().Find(path);
        T* component = found ? found->sceneObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return component;
    }
    // A null component counts as not shown. The flag read is that of the component's own object.
    static bool Shown(const Engine::Component* component) { return component && component->sceneObject().activeSelf(); }
    // Where the camera shows a world point, as the views place themselves.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        // World (1, 1, 0) gives (960 + 108, 540 + 108) = (1068, 648). Depth is dropped so the
        // result compares directly with PlacedAt.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static Engine::Vector2 PlacedAt(const Engine::Component* component) {
        const Engine::Vector3 at = component->transform().position();
        return {at.x, at.y};
    }
    // Members are built in this order before the constructor body runs, so the world is there when
    // the camera and canvas are created, and it is destroyed after the other members.
    TestWorld world;
    Engine::TestDataRoot data;
    Engine::Render::Camera* camera = nullptr;
    Engine::SceneObject* canvas = nullptr;
};

// Listeners an info keeps, by their delegates' identity, as the real infos do.
template <class Action> class Listeners {
public:
    // Duplicates are kept, so adding an action twice makes it run twice in a Raise.
    void Add(const Action& action) { _actions.push_back(action); }
    // Erases every equal entry: after two Adds of one action, a single Remove brings size() to 0.
    // Removing an action that was not added does nothing.
    void Remove(const Action& action) { std::erase(_actions, action); }
    std::size_t size() const { return _actions.size(); }
    template <class... Args> void Raise(const Args&... args) const {
        // Iterates over a copy, so a listener may add or remove entries while it runs without
        // invalidating the loop. One removed midway is still called in this round; one added waits
        // for the next.
        const auto copy = _actions;
        for (const auto& action : copy)
            action(args...);
    }

private:
    std::vector<Action> _actions;
};

// An ordinary enemy whose bars, anchors and pushes the test sets.
class EnemyStub : public Game::Units::Enemies::IEnemyProfileInfo {
public:
    // The anchors stand at x 0 and heights 2, 1 and -1, which the fixture's camera shows at screen
    // heights 756, 648 and 432, so a view that follows the wrong one is told apart by its
    // position.
    EnemyStub()
        : up(InfoViewScene::Anchor("Up", {0.0f, 2.0f, 0.0f}))
        , middle(InfoViewScene::Anchor("Middle", {0.0f, 1.0f, 0.0f}))
        , down(InfoViewScene::Anchor("Down", {0.0f, -1.0f, 0.0f})) {}

    Game::Units::Enemies::TutorialTargetType GetTutorialTargetType() const override {
        return Game::Units::Enemies::TutorialTargetType::None;
    }
    bool ShowAngryBar() override { return angryBar; }
    bool ShowPlayerHelperEffect() const override { return helperEffect; }
    bool ShowHealthBar() override { return healthBar; }
    Engine::Transform* GetProfileUpTransform() const override { return up; }
    Engine::Transform* GetProfileMiddleTransform() const override { return middle; }
    Engine::Transform* GetProfileDownTransform() const override { return down; }
    // Reads the field as it is now. To mimic a hit, a test lowers health and then raises damage
    // with the arguments of that action.
    float GetCurrentHealthPoint() const override { return health; }
    float GetTotalHealthPoint() const override { return totalHealth; }
    float GetCurrentAngerPoint() const override { return anger; }
    float GetTotalAngerPoint() const override { return totalAnger; }
    void RegisterReceiveDamageAction(const ReceiveDamageAction& action) override { damage.Add(action); }
    void UnregisterReceiveDamageAction(const ReceiveDamageAction& action) override { damage.Remove(action); }
    void RegisterDebuffAction(const DebuffAction& action) override { debuffs.Add(action); }
    void UnregisterDebuffAction(const DebuffAction& action) override { debuffs.Remove(action); }
    void RegisterAttackStateAction(const AttackStateAction& action) override { attackStates.Add(action); }
    void UnregisterAttackStateAction(const AttackStateAction& action) override { attackStates.Remove(action); }

    Engine::Transform* up;
    Engine::Transform* middle;
    Engine::Transform* down;
    bool angryBar = true;
    bool helperEffect = false;
    bool healthBar = true;
    // The defaults describe an unhurt, calm enemy: health 100 of 100 and anger 0 of 10.
    float health = 100.0f;
    float totalHealth = 100.0f;
    float anger = 0.0f;
    float totalAnger = 10.0f;
    Listeners<ReceiveDamageAction> damage;
    Listeners<DebuffAction> debuffs;
    Listeners<AttackStateAction> attackStates;
};

// Health is fixed at 1 of 1, so a change can reach a listener just through the arguments a test
// passes to Raise.
class BossStub : public Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo {
public:
    bool ShowHealthBar() override { return healthBar; }
    float GetCurrentHealthPoint() const override { return 1.0f; }
    float GetTotalHealthPoint() const override { return 1.0f; }
    std::string GetLocalizedName() const override { return name; }
    Engine::Transform* GetBombTransform() const override { return bombTarget; }
    void RegisterReceiveDamageAction(const ReceiveDamageAction& action) override { health.Add(action); }
    void UnregisterReceiveDamageAction(const ReceiveDamageAction& action) override { health.Remove(action); }

    bool healthBar = true;
    std::string name = "Boss/Ent";
    // Null until a test points it at an anchor, so GetBombTransform returns null by default.
    Engine::Transform* bombTarget = nullptr;
    // The list of damage listeners, not an amount as the field of the same name in EnemyStub is.
    Listeners<ReceiveDamageAction> health;
};

// Keeps no callbacks, so a new state or position is seen when the getters are next called.
class DoorStub : public Game::Traps::IDoorInfo {
public:
    Game::LevelObjectType GetLevelObjectType() override { return Game::LevelObjectType::Door; }
    Engine::Vector3 GetPosition() override { return position; }
    Game::Traps::DoorInfoState GetState() override { return state; }

    Engine::Vector3 position{1.0f, 1.0f, 0.0f};
    Game::Traps::DoorInfoState state = Game::Traps::DoorInfoState::Init;
};

class TrapStub : public Game::Traps::IRechargeableInfo {
public:
    Game::LevelObjectType GetLevelObjectType() override { return Game::LevelObjectType::ChainAxe; }
    Game::Traps::RechareableActionType GetRechareableActionType() override { return type; }
    // The phase asked about decides, not the stub's own type field: Hit gives 1 second by default,
    // and any other phase, Unknown included, gives chargeDuration.
    float GetActionDuration(Game::Traps::RechareableActionType phase) override {
        return phase == Game::Traps::RechareableActionType::Hit ? hitDuration : chargeDuration;
    }
    Engine::Vector3 GetPosition() override { return position; }
    Engine::Quaternion GetRotation() override { return rotation; }

    Game::Traps::RechareableActionType type = Game::Traps::RechareableActionType::Unknown;
    float hitDuration = 1.0f;
    float chargeDuration = 2.0f;
    Engine::Vector3 position{-1.0f, 0.0f, 0.0f};
    Engine::Quaternion rotation = Engine::Quaternion::Euler(0.0f, 0.0f, 30.0f);
};

class ProfileInfoStub : public Game::Player::ISpecialPlayerProfileInfo {
public:
    // The anchor's x of 2 lands at 960 + 216 = 1176 on the fixture's screen, level with its
    // middle.
    explicit ProfileInfoStub(Game::Player::PlayerProfileType type)
        : type(type)
        , anchor(InfoViewScene::Anchor("Hero", {2.0f, 0.0f, 0.0f})) {}
    Game::Player::PlayerProfileType GetPlayerProfileType() const override { return type; }
    Engine::Transform* GetProfileTransform() const override { return anchor; }
    // Holds one callback, not a list: a later call replaces the earlier one. A test invokes
    // refresh with a count to push it to whoever registered last.
    void SetRefreshCountAction(Runtime::Delegate<void(std::int32_t)> action) override { refresh = std::move(action); }

    Game::Player::PlayerProfileType type;
    Engine::Transform* anchor;
    Runtime::Delegate<void(std::int32_t)> refresh;
};

} // namespace Halvo::Testing::Hud
