#pragma once

#include "data/models/GameProgressModel.h"
#include "data/models/TutorialStepType.h"
#include "game/tutorial/ITutorialStepView.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStepInit.h"
#include "game/tutorial/TutorialTrigger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/TestWorld.h"
#include "ui/metagame/IVisible.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Tutorial::Testing {

using Metagame::TutorialStepType;
using Types = std::vector<TutorialStepType>;

// Scene data as files hold it: a reference to the component or object of that id, a component of a registered
// type with its fields, an object with its components and children.
Runtime::Json Ref(std::int64_t id);
Runtime::Json Component(const std::string& type, std::int64_t id, Runtime::Json fields = Runtime::Json::object());
Runtime::Json Object(const std::string& name, Runtime::Json components,
                     Runtime::Json children = Runtime::Json::array());
// Instantiates one object tree; null (and a failure) when the data does not read.
Engine::SceneObject* Place(const Runtime::Json& object);

// What the doubles below did, in order: "init <step>", "view start <step>", "view end <step>" (not forced, the end
// animation begins), "view forced <step>", "view ended <step>" (then it invokes its finish action, when set), "event
// <step>" (the step's finish event).
std::vector<std::string>& Calls();

// A checker that fires when the test says, as a real checker does: only while enabled.
class FiringChecker : public TutorialChecker {
public:
    void Fire() {
        if (enabled())
            InvokeFinishAction();
    }
};

// An init action that notes its runs.
class RecordingInit : public TutorialStepInit {
public:
    void Init() override;
};

// A step's panel. A forced end ends it at once; otherwise it ends when the test plays its end animation out.
class StepViewDouble : public Engine::Component, public UI::Tutorial::ITutorialStepView {
public:
    void SetFinishStepAction(Runtime::Delegate<void()> finishStepAction) override {
        _finishStepAction = std::move(finishStepAction);
    }
    void StartStep() override;
    void FinishStep(bool force) override;
    void EndAnimation();

private:
    void End();

    Runtime::Delegate<void()> _finishStepAction;
    bool _ending = false;
};

// The tutorial view, which only needs to be shown.
class TutorialViewDouble : public Engine::Component, public UI::IVisible {
public:
    bool IsVisible() const override { return false; }
};

// Notes the finish event of the step it sits beside.
class StepEventJournal : public Engine::Component {
public:
    void Recorded();
};

// How a test scene is laid out: one manager, its steps in order, each with start, finish, skip and reset checkers
// (children "Start", "Finish", "Skip", "Reset"), an init action and (unless `view` is false) a view; one trigger
// area per skip trigger, 10 units apart along x from (10, 0).
struct StepSpec {
    TutorialStepType type = TutorialStepType::Unknown;
    bool view = true;
    // The step component as placed.
    bool enabled = false;
};
struct SceneSpec {
    Types model = {};
    std::vector<StepSpec> steps = {};
    std::vector<Types> groups = {};
    Types clearSteps = {};
    TutorialStepType lastFixedStep = TutorialStepType::Unknown;
    std::vector<std::pair<std::string, TutorialStepType>> finishRules = {};
    Types skipTriggers = {};
    // Without a model asset reference.
    bool noModel = false;
};

class TutorialFixture : public ::testing::Test {
protected:
    TutorialFixture();

    // Builds the scene; each call adds one more manager with its own steps under the object "Tutorial<n>".
    TutorialManager& Build(const SceneSpec& spec);
    // The step of that type under the last manager built (or under `manager`).
    TutorialStep& Step(TutorialStepType type, const TutorialManager* manager = nullptr);
    FiringChecker& Checker(TutorialStepType type, const std::string& role, const TutorialManager* manager = nullptr);
    StepViewDouble* View(TutorialStepType type, const TutorialManager* manager = nullptr);
    // Which of the step and its start, skip, reset and finish checkers are enabled, as "step start skip reset finish"
    // with "-" for each part that is off.
    std::string State(TutorialStepType type, const TutorialManager* manager = nullptr);
    // The analytics events sent since the last call, as "<event> <ItemID> <ItemCount>".
    std::vector<std::string> Reports();
    // Moves a body on `layer` into the trigger area of skip trigger `index`, and out again.
    void EnterTrigger(int index, int layer);

    Halvo::Testing::TestWorld world;
    // An empty content folder: the analytics facade takes the recording configuration, not the shipped one.
    Engine::TestDataRoot dataRoot;
    Runtime::LogCapture log;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> analytics;
    Metagame::GameProgressModel progress;
    std::vector<Engine::SceneObject*> roots;
};

} // namespace Game::Tutorial::Testing
