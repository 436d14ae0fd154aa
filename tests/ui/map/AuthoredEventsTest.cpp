/*
 * Checks that calls bound by name in a scene file reach C++ methods, and that the loaded objects
 * can be written back as the file has them. Types and method names are registered first, then the
 * scene is loaded and a tab, a trigger and a button are operated by hand while a journal component
 * notes the calls. The second half pairs each live object with its entry in the JSON, gives it the
 * file's id and compares the written fields with the authored ones.
 */
#include "ui/elements/Registration.h"
#include "ui/elements/TabShifted.h"
#include "ui/map/BuildingButton.h"
#include "ui/map/Registration.h"

#include "game/utilites/Registration.h"
#include "game/utilites/TriggerActivator.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/PersistentCall.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

// Notes each call a file bound to it.
class EventJournal final : public Engine::Component {
public:
    // Static, because the scene file creates the component and the test never holds a pointer to
    // it. It outlives the world, so the test clears it before loading.
    static inline std::vector<std::string> calls;

    void TabSelected() { calls.push_back("tab selected"); }
    void TabUnselected() { calls.push_back("tab unselected"); }
    void Entered(const Engine::Physics2D::Collider2D& other) {
        calls.push_back("entered " + other.sceneObject().name());
    }
    void Left(const Engine::Physics2D::Collider2D& other) { calls.push_back("left " + other.sceneObject().name()); }
    void OpenWindow(Data::MapScreenState state) { calls.push_back("open " + std::to_string(static_cast<int>(state))); }
};

// Returns the first component of the type whose object has the given name, or null if there is
// none, so names in the fixture should be unique for each type looked up.
template <class T> T* Find(const std::string& object) {
    for (auto* component : Engine::Object::FindObjectsOfType<T>(true))
        if (component->sceneObject().name() == object)
            return component;
    return nullptr;
}

TEST(AuthoredEvents, ATabATriggerAndAButtonBoundInASceneFileReachTheirMethods) {
    Halvo::Testing::TestWorld world;
    UI::Map::RegisterTypes();
    UI::Elements::RegisterTypes();
    Game::Utilites::RegisterTypes();
    Engine::ComponentRegistry::Register<EventJournal>("EventJournal");
    using Engine::UI::PersistentMethods;
    PersistentMethods::Register("TabSelected", &EventJournal::TabSelected);
    PersistentMethods::Register("TabUnselected", &EventJournal::TabUnselected);
    PersistentMethods::Register("Entered", &EventJournal::Entered);
    PersistentMethods::Register("Left", &EventJournal::Left);
    PersistentMethods::Register("OpenWindow", &EventJournal::OpenWindow);
    EventJournal::calls.clear();

    const auto file = std::filesystem::path(BuildPaths::SourceDir) / "tests/ui/map/fixtures/AuthoredEvents.scene.json";
    const auto loaded = Engine::SceneFile::Load(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    world.Tick();

    auto* tab = Find<UI::Elements::TabShifted>("Tab");
    auto* trigger = Find<Game::Utilites::TriggerActivator>("Trigger");
    auto* visitor = Find<Engine::Physics2D::Collider2D>("Visitor");
    auto* button = Find<Engine::UI::Button>("Building");
    ASSERT_TRUE(tab && trigger && visitor && button);

    tab->Select(true);
    tab->Select(false);
    // The trigger callbacks are called directly with the visitor's collider, so the result does
    // not depend on a physics step or on where the objects stand.
    trigger->OnTriggerEnter2D(*visitor);
    trigger->OnTriggerExit2D(*visitor);
    EXPECT_TRUE(button->Click());

    // The unselect call names the listener's object, which stands for its component with that method.
    EXPECT_EQ(EventJournal::calls, (std::vector<std::string>{"tab selected", "tab unselected", "entered Visitor",
                                                             "left Visitor", "open 22"}));

    // Written back, the references and bound calls are the file's own.
    Runtime::Json document;
    std::ifstream in(file);
    ASSERT_TRUE(Runtime::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), document).Ok());
    Engine::Detail::LocalIds ids;
    // Filled in a first pass and written in a second, since a field may refer to an object that
    // comes later in the file and every id must be known by then.
    std::vector<std::pair<Engine::Component*, Runtime::Json>> authored;
    for (const auto& object : document["objects"]) {
        auto* found = Engine::SceneObject::Find(object["name"].get<std::string>());
        ASSERT_NE(found, nullptr);
        ids[found] = object["id"].get<std::int64_t>();
        for (const auto& component : object["components"]) {
            const auto* type = Engine::ComponentRegistry::Find(component["type"].get<std::string>());
            ASSERT_NE(type, nullptr);
            Engine::Component* live = nullptr;
            // Matches the exact dynamic type, so a component of a derived class is not taken for
            // its base. This needs at most one component of a type on each object.
            for (auto* candidate : found->GetComponents<Engine::Component>())
                if (std::type_index(typeid(*candidate)) == type->type)
                    live = candidate;
            ASSERT_NE(live, nullptr);
            ids[live] = component["id"].get<std::int64_t>();
            // A component without fields still gets its id, as others may refer to it, but there
            // is nothing of its own to compare.
            if (component.contains("fields"))
                authored.emplace_back(live, component["fields"]);
        }
    }
    // Has to be alive during the writes below: it supplies the ids by which references are
    // written, and gathers the failures checked at the end.
    Engine::Detail::WriteScope scope(&ids);
    for (const auto& [component, fields] : authored) {
        Runtime::Json written;
        Engine::ComponentRegistry::Find(std::type_index(typeid(*component)))->write(*component, written);
        // Goes through the file's keys only, so extra fields that the writer puts out do not fail
        // the test.
        for (const auto& [key, value] : fields.items())
            EXPECT_EQ(written[key], value) << component->sceneObject().name() << "." << key;
    }
    EXPECT_TRUE(scope.failures().empty());
}

} // namespace
