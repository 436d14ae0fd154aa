#pragma once

#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/ParentTask.h"
#include "platform/behaviour/Shared.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace BehaviourTest {

using Engine::Behaviour::TaskStatus;

// Frames of a quarter second: exact in binary, so wait thresholds fall between frames.
constexpr double Frame = 0.25;

// An action that answers a script of results in each run, one per update (the last repeats), and counts its
// hooks.
class Probe : public Engine::Behaviour::Action {
public:
    explicit Probe(std::vector<TaskStatus> script = {TaskStatus::Success})
        : _script(std::move(script)) {}

    int starts = 0, updates = 0, ends = 0;

protected:
    void OnStart() override {
        ++starts;
        _step = 0;
    }
    TaskStatus OnUpdate() override {
        ++updates;
        return _script[std::min(_step++, _script.size() - 1)];
    }
    void OnEnd() override { ++ends; }

private:
    std::vector<TaskStatus> _script;
    std::size_t _step = 0;
};

// The game's kind of condition: Success when the linked target exists.
class HasTarget : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedTransform target;
    HALVO_FIELDS(HasTarget, HALVO_FIELD(target, "_target"))

protected:
    TaskStatus OnUpdate() override { return target.Value() ? TaskStatus::Success : TaskStatus::Failure; }
};

// The game's kind of action: writes a value into a variable when it starts.
class SetIntValue : public Engine::Behaviour::Action {
public:
    Engine::Behaviour::SharedInt variable;
    int value = 0;
    HALVO_FIELDS(SetIntValue, HALVO_FIELD(variable, "_variable"), HALVO_FIELD(value, "_value"))

protected:
    void OnStart() override { variable.SetValue(value); }
};

enum class TargetKind { Default = 0, Peace = 1, Fear = 2, Stone = 3 };

// A plain record holding a link, as the boss's attack lists do.
struct AttackInfo {
    int state = 0;
    Engine::Behaviour::SharedFloat attackTime;
    HALVO_FIELDS(AttackInfo, HALVO_FIELD(state, "AttackState"), HALVO_FIELD(attackTime, "AttackTime"))
};

// Fields of every kind, for binding.
class Sensor : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedFloat radius = 3.0f;
    Engine::Behaviour::SharedBool seen;
    Engine::Behaviour::SharedTransform target;
    Engine::Behaviour::Shared<TargetKind> targetType;
    std::vector<AttackInfo> attacks;
    HALVO_FIELDS(Sensor, HALVO_FIELD(radius, "_radius"), HALVO_FIELD(seen, "_seen"), HALVO_FIELD(target, "_target"),
                 HALVO_FIELD(targetType, "_targetType"), HALVO_FIELD(attacks, "_attacks"))

    int awakenedWithComponents = 0;

protected:
    void OnAwake() override {
        awakenedWithComponents = sceneObject().GetComponent<Engine::Behaviour::BehaviorTree>() ? 1 : 0;
    }
};

inline void RegisterTestTypes() {
    Engine::Behaviour::TaskRegistry::Register<Probe>("Probe");
    Engine::Behaviour::TaskRegistry::Register<HasTarget>("HasTarget");
    Engine::Behaviour::TaskRegistry::Register<SetIntValue>("SetIntValue");
    Engine::Behaviour::TaskRegistry::Register<Sensor>("Sensor");
    Engine::Behaviour::VariableKinds::Register<TargetKind>("TargetType");
}

// A fresh world with one object carrying a tree, and a captured log.
class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        RegisterTestTypes();
        owner = Engine::SceneObject::Create("enemy");
        tree = owner->AddComponent<Engine::Behaviour::BehaviorTree>();
    }

    void Tick(int frames = 1) { world.Tick(Frame, frames); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::SceneObject* owner = nullptr;
    Engine::Behaviour::BehaviorTree* tree = nullptr;
};

} // namespace BehaviourTest
