/*
 * Turns a SceneSpec into JSON scene data, instantiates it and gives tests ways to find and drive
 * the result. Build stores the model as a resource override, has Template lay out the objects,
 * reads that text back through the engine's template reader and keeps the root in `roots`. Inside
 * the data, parts refer to each other by numeric id; afterwards the fixture finds them by object
 * name, so ids and names must stay in step between the builders and the lookups. The doubles write
 * to one shared list, Calls(), which the fixture's constructor empties.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include "game/tutorial/Registration.h"
#include "game/tutorial/TutorialModel.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Json.h"
#include "platform/ui/PersistentCall.h"

#include <cstdint>

namespace Game::Tutorial::Testing {
namespace {

using Runtime::Json;

// The order fixes the checkers' ids: role i gets base + 11 + 10 × i, so Start is 11, Finish 21,
// Skip 31 and Reset 41 past the base. The references in StepObject use those same offsets, so
// reordering the names would wire checkers to the wrong fields.
constexpr const char* kRoles[] = {"Start", "Finish", "Skip", "Reset"};

std::int32_t Value(TutorialStepType type) {
    return static_cast<std::int32_t>(type);
}

Json Values(const Types& types) {
    Json values = Json::array();
    for (TutorialStepType type : types)
        values.push_back(Value(type));
    return values;
}

// The step at `index` and its parts; ids from 100 × (index + 1).
Json StepObject(const StepSpec& spec, std::size_t index) {
    // The first step has base 100: step 101, init action 102, journal 103, checkers 111 to 141,
    // view 151. The second starts at 200, so the blocks never overlap.
    const std::int64_t base = 100 * static_cast<std::int64_t>(index + 1);
    Json fields = {{"_stepType", Value(spec.type)},
                   {"_startChecker", Ref(base + 11)},
                   {"_finishChecker", Ref(base + 21)},
                   {"_skipChecker", Ref(base + 31)},
                   {"_resetChecker", Ref(base + 41)},
                   {"_stepInit", Ref(base + 2)},
                   {"_finishEvent", Json::array({{{"target", Ref(base + 3)}, {"method", "Recorded"}}})}};
    Json children = Json::array();
    for (int role = 0; role < 4; ++role)
        children.push_back(Object(kRoles[role], Json::array({Component("FiringChecker", base + 11 + 10 * role)})));
    // Without a view both the field and the child object are left out, which is why
    // TutorialFixture::View returns null for such a step.
    if (spec.view) {
        fields["_tutorialStepView"] = Ref(base + 51);
        children.push_back(Object("View", Json::array({Component("StepViewDouble", base + 51)})));
    }
    Json step = Component("TutorialStep", base + 1, std::move(fields));
    // The enabled flag belongs beside "fields", not in it, and Component does not write it, so it
    // is added afterwards.
    step["enabled"] = spec.enabled;
    // The object's name is the enum name of its type, which is what TutorialFixture::Step searches
    // for. Two steps of one type under the same manager could not be told apart by it.
    return Object(Runtime::EnumName(spec.type),
                  Json::array({step, Component("RecordingInit", base + 2), Component("StepEventJournal", base + 3)}),
                  std::move(children));
}

Json Template(const SceneSpec& spec, const std::string& modelPath) {
    Json steps = Json::array();
    Json children = Json::array();
    // Object writes no "active" flag, so this entry is spelled out to place the view inactive. Its
    // id, 11, is the one `_tutorialView` refers to.
    children.push_back(
        {{"name", "View"}, {"active", false}, {"components", Json::array({Component("TutorialViewDouble", 11)})}});
    for (std::size_t i = 0; i < spec.steps.size(); ++i) {
        children.push_back(StepObject(spec.steps[i], i));
        // Repeats the step id that StepObject gives, base + 1: 101 for the first step, 201 for the
        // second. Change both together.
        steps.push_back(Ref(100 * static_cast<std::int64_t>(i + 1) + 1));
    }
    Json skips = Json::array();
    for (std::size_t i = 0; i < spec.skipTriggers.size(); ++i) {
        // Triggers take the even ids 20, 22, 24 and so on, clear of the manager's 2 and the view's
        // 11. The range is limited: a trigger at index 41 would get 102, the first step's init
        // action.
        const std::int64_t id = 20 + 2 * static_cast<std::int64_t>(i);
        Json trigger =
            Object("Trigger" + std::to_string(i),
                   Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"isTrigger", true}, {"size", {2, 2}}}}},
                                Component("TutorialTrigger", id)}));
        // Trigger i stands at x = 10 × (i + 1), and EnterTrigger works out the same position to
        // reach it. The areas are 2 wide, so neighbours do not overlap.
        trigger["transform"] = {{"localPosition", {10.0 * static_cast<double>(i + 1), 0}}};
        children.push_back(std::move(trigger));
        skips.push_back({{"TutorialTrigger", Ref(id)}, {"StepType", Value(spec.skipTriggers[i])}});
    }
    Json groups = Json::array();
    for (const Types& group : spec.groups)
        groups.push_back({{"TutorialSteps", Values(group)}});
    Json rules = Json::array();
    for (const auto& [mission, type] : spec.finishRules)
        rules.push_back({{"MissionID", mission}, {"StepType", Value(type)}});
    Json fields = {{"_tutorialView", Ref(11)},
                   {"_tutorialStepGroups", groups},
                   {"_tutorialClearSteps", Values(spec.clearSteps)},
                   {"_tutorialSteps", steps},
                   {"_skipTriggers", skips},
                   {"_tutorialFinishedInfos", rules},
                   {"_lastFixedStep", Value(spec.lastFixedStep)}};
    // Only the reference is left out; Build registers the model override in either case.
    if (!spec.noModel)
        fields["_tutorialModel"] = {{"asset", modelPath}};
    return {{"objects", Json::array({Object("Tutorial", Json::array({Component("TutorialManager", 2, fields)}),
                                            std::move(children))})}};
}

std::string NameOf(const Engine::Component& component) {
    return component.sceneObject().name();
}

// The step's object name, from any of its parts.
std::string StepOf(const Engine::Component& part) {
    // A view sits on a child of the step's object, so the parent carries the step's name. The init
    // action and the journal sit on the step's object itself and use NameOf instead.
    Engine::Transform* parent = part.transform().parent();
    return parent ? parent->sceneObject().name() : NameOf(part);
}

} // namespace

Json Ref(std::int64_t id) {
    return {{"ref", id}};
}

Json Component(const std::string& type, std::int64_t id, Json fields) {
    return {{"type", type}, {"id", id}, {"fields", std::move(fields)}};
}

Json Object(const std::string& name, Json components, Json children) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// Wraps the object in the same "objects" list that Template produces and passes it through text,
// so it is read the same way as a full scene.
Engine::SceneObject* Place(const Json& object) {
    auto read =
        Engine::Template::Read(Runtime::DumpJson(Json{{"objects", Json::array({object})}}), "Place.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    return read.Ok() ? Engine::Object::Instantiate(read.value().get()) : nullptr;
}

// The list is created on first use and outlives each fixture, so entries would carry over between
// tests if the constructor did not clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void RecordingInit::Init() {
    Calls().push_back("init " + NameOf(*this));
}

void StepViewDouble::StartStep() {
    Calls().push_back("view start " + StepOf(*this));
}

// A forced finish logs "view forced" and then "view ended" within this call. An unforced one logs
// "view end" and waits for EndAnimation to do the rest.
void StepViewDouble::FinishStep(bool force) {
    Calls().push_back((force ? "view forced " : "view end ") + StepOf(*this));
    if (force)
        End();
    else
        _ending = true;
}

// Does nothing unless an unforced finish is pending, so calling it twice ends the step once.
void StepViewDouble::EndAnimation() {
    if (_ending)
        End();
}

// The flag is cleared and the line logged before the action runs, so whatever the action logs
// comes after "view ended", and an EndAnimation call from within it has nothing left to end.
void StepViewDouble::End() {
    _ending = false;
    Calls().push_back("view ended " + StepOf(*this));
    if (_finishStepAction)
        _finishStepAction();
}

void StepEventJournal::Recorded() {
    Calls().push_back("event " + NameOf(*this));
}

// The type names must be registered before Build reads scene data that uses them. "Recorded" must
// match the method name that StepObject writes into `_finishEvent`.
TutorialFixture::TutorialFixture() {
    RegisterTypes();
    Engine::ComponentRegistry::Register<FiringChecker>("FiringChecker");
    Engine::ComponentRegistry::Register<RecordingInit>("RecordingInit");
    Engine::ComponentRegistry::Register<StepViewDouble>("StepViewDouble");
    Engine::ComponentRegistry::Register<TutorialViewDouble>("TutorialViewDouble");
    Engine::ComponentRegistry::Register<StepEventJournal>("StepEventJournal");
    Engine::UI::PersistentMethods::Register("Recorded", &StepEventJournal::Recorded);
    Calls().clear();
    analytics = Halvo::Testing::RecordingBackEnd::Install();
}

TutorialManager& TutorialFixture::Build(const SceneSpec& spec) {
    // The count of roots numbers both the model path and the root's name: 0 for the first build, 1
    // for the second. Each manager thus gets its own model, and the root must be added to `roots`
    // only after it is named.
    const std::string modelPath = "Tests/TutorialModel" + std::to_string(roots.size());
    auto model = std::make_unique<TutorialModel>();
    for (TutorialStepType type : spec.model)
        model->TutorialSteps.push_back({type});
    Engine::Resources::AddOverride(modelPath, std::move(model));
    auto read = Engine::Template::Read(Runtime::DumpJson(Template(spec, modelPath)), "Tutorial.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    Engine::SceneObject* root = Engine::Object::Instantiate(read.value().get());
    EXPECT_NE(root, nullptr) << ::testing::PrintToString(log.Messages());
    root->SetName("Tutorial" + std::to_string(roots.size()));
    roots.push_back(root);
    return *root->GetComponent<TutorialManager>();
}

TutorialStep& TutorialFixture::Step(TutorialStepType type, const TutorialManager* manager) {
    // Without a manager the last one built is used, so Build must have run first.
    Engine::SceneObject* root = manager ? &manager->sceneObject() : roots.back();
    Engine::Transform* found = root->transform().Find(Runtime::EnumName(type));
    if (!found)
        throw std::logic_error("no step " + Runtime::EnumName(type) + " in the scene");
    return *found->sceneObject().GetComponent<TutorialStep>();
}

FiringChecker& TutorialFixture::Checker(TutorialStepType type, const std::string& role,
                                        const TutorialManager* manager) {
    return *Step(type, manager).transform().Find(role)->sceneObject().GetComponent<FiringChecker>();
}

StepViewDouble* TutorialFixture::View(TutorialStepType type, const TutorialManager* manager) {
    Engine::Transform* view = Step(type, manager).transform().Find("View");
    return view ? view->sceneObject().GetComponent<StepViewDouble>() : nullptr;
}

// A step that is on with just its start checker enabled reads "step start - - -". The roles here
// follow the order of the output, not that of kRoles.
std::string TutorialFixture::State(TutorialStepType type, const TutorialManager* manager) {
    std::string state = Step(type, manager).enabled() ? "step" : "-";
    for (const char* role : {"Start", "Skip", "Reset", "Finish"}) {
        std::string name = role;
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        state += " " + (Checker(type, role, manager).enabled() ? name : std::string("-"));
    }
    return state;
}

std::vector<std::string> TutorialFixture::Reports() {
    // Reports of one frame go out on the next.
    world.Tick(0.02, 2);
    std::vector<std::string> reports;
    for (const Halvo::Testing::ReportedEvent& event : *analytics)
        reports.push_back(event.name + " " + event.Get<std::string>("ItemID") + " " +
                          event.Get<std::string>("ItemCount"));
    analytics->clear();
    return reports;
}

// The body starts at x = -50, outside the areas, and one tick passes there so that the move into
// the area counts as an entry. Index 0 leads to x = 10, index 1 to x = 20. Destroying the body and
// ticking again leaves the area empty for the next call.
void TutorialFixture::EnterTrigger(int index, int layer) {
    Engine::SceneObject* body = Engine::SceneObject::Create("Body");
    body->SetLayer(layer);
    body->transform().SetPosition(Engine::Vector2{-50.0f, 0.0f});
    body->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(Engine::Physics2D::RigidbodyType2D::Kinematic);
    body->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    world.Tick();
    body->transform().SetPosition(Engine::Vector2{10.0f * static_cast<float>(index + 1), 0.0f});
    world.Tick();
    Engine::Object::DestroyImmediate(body);
    world.Tick();
}

} // namespace Game::Tutorial::Testing
