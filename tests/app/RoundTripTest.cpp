/*
 * Checks that registered components and data assets give back the fields they read. Both tests
 * register the types, take each type's default output, let Varied change the leaves the type can
 * echo, and compare a final read and write with that document. Components also pass through a
 * scene file on disk, while assets go through bytes in memory. The types come from the registries,
 * so a newly registered one is tested without a change to the tests.
 */
#include "core/adapters/Registration.h"
#include "core/connectivity/Registration.h"
#include "core/extensions/Registration.h"
#include "data/loading/Registration.h"
#include "game/Registration.h"
#include "game/buffs/Registration.h"
#include "game/level/Registration.h"
#include "game/level/traps/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/Registration.h"
#include "game/tutorial/Registration.h"
#include "game/units/enemies/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/audio/Registration.h"
#include "platform/render/Registration.h"
#include "platform/tween/Registration.h"
#include "ui/dialogs/Registration.h"
#include "ui/effects/Registration.h"
#include "ui/elements/Registration.h"
#include "ui/map/Registration.h"
#include "ui/windows/Registration.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Runtime::Json;

// Both tests call this, so in one process each registration runs twice and has to allow that.
void RegisterEverything() {
    Data::Loading::RegisterTypes();
    UI::Map::RegisterTypes();
    UI::Dialogs::RegisterTypes();
    UI::Effects::RegisterTypes();
    UI::Elements::RegisterTypes();
    UI::Windows::RegisterTypes();
    Game::Player::RegisterTypes();
    Game::Presentation::RegisterTypes();
    Game::Units::Enemies::RegisterTypes();
    Game::Buffs::RegisterTypes();
    Game::Traps::RegisterTypes();
    Game::Mission::RegisterTypes();
    Game::Level::RegisterTypes();
    Game::Tutorial::RegisterTypes();
    Halvo::Core::Adapters::RegisterTypes();
    Halvo::Core::Extensions::RegisterTypes();
    Halvo::Core::RegisterTypes();
    Engine::Animation::RegisterTypes();
    Engine::Audio::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Tween::RegisterTypes();
}

// Every number, flag and text of a document, as paths into it.
void Leaves(const Json& value, Json::json_pointer at, std::vector<Json::json_pointer>& out) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            Leaves(item, at / key, out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            Leaves(value[i], at / i, out);
    } else if (value.is_number() || value.is_boolean() || value.is_string()) {
        // Nulls and empty containers add no path and so keep their defaults. For example {"a":
        // {"b": 1}, "c": [true, null]} gives /a/b and /c/0.
        out.push_back(at);
    }
}

// Keeps the kind of the leaf, so a typed field can still read it: true becomes false, 3 becomes 4,
// "a" becomes "ax". The last line takes whatever is left as text, so the leaf must be one that
// Leaves collects.
Json Changed(const Json& leaf) {
    if (leaf.is_boolean())
        return !leaf.get<bool>();
    // Tested before the signed case, because is_number_integer is also true for unsigned values.
    if (leaf.is_number_unsigned())
        return leaf.get<std::uint64_t>() + 1;
    if (leaf.is_number_integer())
        return leaf.get<std::int64_t>() + 1;
    // A half is exact in binary: 1 becomes 1.5 in a float as in a double, while a step of 0.1
    // could come back rounded from a float field.
    if (leaf.is_number())
        return leaf.get<double>() + 0.5;
    return leaf.get<std::string>() + "x";
}

// The defaults that `write` gives, with every leaf changed that `readThenWrite` gives back unchanged: values
// other than the defaults, so that a field read or written under another name or not at all shows.
Json Varied(const Json& defaults, const std::function<Json(const Json&)>& readThenWrite) {
    std::vector<Json::json_pointer> leaves;
    Leaves(defaults, Json::json_pointer(), leaves);
    Json varied = defaults;
    for (const auto& leaf : leaves) {
        // Each leaf is tried alone on fresh defaults, so one that the reader refuses, such as an
        // altered name from a fixed set, doesn't spoil the others.
        Json candidate = defaults;
        candidate[leaf] = Changed(candidate[leaf]);
        // The whole document is compared, so a change that also shifts another field is left out
        // as well.
        if (readThenWrite(candidate) == candidate)
            varied[leaf] = candidate[leaf];
    }
    return varied;
}

TEST(RoundTrip, EveryRegisteredComponentLoadsFromASceneFileAndWritesItsFieldsBack) {
    Halvo::Testing::TestWorld world;
    RegisterEverything();
    const auto types = Engine::ComponentRegistry::All();
    // With an empty or half-filled registry the loops below would pass while checking little.
    ASSERT_GT(types.size(), 150u);

    // One inactive object per type: nothing wakes, so only the fields are seen.
    auto* scratchRoot = Engine::SceneObject::Create("scratch");
    scratchRoot->SetActive(false);
    Json children = Json::array();
    std::vector<Json> expected;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto* type = types[i];
        // Uses a new object each time, so nothing carries over between tries. A failed read
        // returns null, which doesn't equal the candidate, and Varied then keeps the default.
        auto readThenWrite = [&](const Json& fields) {
            auto* object = Engine::SceneObject::Create(type->name, scratchRoot);
            Engine::Component* component = type->add(*object);
            std::string error;
            Json written;
            if (type->read(fields, *component, error))
                type->write(*component, written);
            Engine::Object::DestroyImmediate(object);
            return written;
        };
        auto* object = Engine::SceneObject::Create(type->name, scratchRoot);
        Json defaults;
        type->write(*type->add(*object), defaults);
        Engine::Object::DestroyImmediate(object);
        expected.push_back(Varied(defaults, readThenWrite));
        // Objects take the odd ids and components the even ones, so none collide: type 0 gets 1
        // and 2, type 1 gets 3 and 4.
        Json component = {{"type", type->name}, {"id", 2 * i + 2}, {"fields", expected.back()}};
        children.push_back({{"name", type->name}, {"id", 2 * i + 1}, {"components", Json::array({component})}});
    }
    // Removed before the load, so the search by name and type further down can't meet scratch
    // objects.
    Engine::Object::DestroyImmediate(scratchRoot);
    const Json scene = {{"objects", Json::array({{{"name", "All"}, {"active", false}, {"children", children}}})}};
    const auto file = std::filesystem::temp_directory_path() / "halvo_round_trip.scene.json";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file) << Runtime::DumpJson(scene);

    const auto loaded = Engine::SceneFile::Load(file);
    // Deleted before the assertion, which would otherwise leave the file behind when loading
    // fails.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto* type = types[i];
        Engine::Component* found = nullptr;
        // The loaded root is inactive, so inactive objects have to be included. The exact type is
        // compared besides the name, as an object can hold other components.
        for (auto* component : Engine::Object::FindObjectsOfType<Engine::Component>(true))
            if (component->sceneObject().name() == type->name && std::type_index(typeid(*component)) == type->type)
                found = component;
        ASSERT_NE(found, nullptr) << type->name;
        // The same ids as in the scene file, for references the component may hold to itself or
        // its object. The scope has to stay alive through the write, and its failures are checked
        // afterwards.
        Engine::Detail::LocalIds ids{{&found->sceneObject(), 2 * i + 1}, {found, 2 * i + 2}};
        Engine::Detail::WriteScope scope(&ids);
        Json written;
        type->write(*found, written);
        EXPECT_EQ(written, expected[i]) << type->name;
        EXPECT_TRUE(scope.failures().empty()) << type->name;
    }
}

TEST(RoundTrip, EveryRegisteredDataAssetReadsAndWritesItsFileBack) {
    Halvo::Testing::TestWorld world;
    RegisterEverything();
    for (const Engine::AssetType* type : Engine::Resources::RegisteredTypes()) {
        if (!type->write || type->name == "TextAsset")
            continue;
        auto readThenWrite = [&](const Json& document) {
            const std::string text = Runtime::DumpJson(document);
            std::string error;
            auto asset = type->read(Runtime::Bytes(text.begin(), text.end()), type->name, error);
            Json written;
            if (asset) {
                EXPECT_TRUE(Runtime::ParseJson(type->write(*asset), written).Ok()) << type->name;
            }
            return written;
        };
        // An empty object sets no field, so what is written back are the defaults; null here means
        // the read failed.
        const Json defaults = readThenWrite(Json::object());
        ASSERT_TRUE(defaults.is_object()) << type->name << " doesn't read from an empty file";
        const Json varied = Varied(defaults, readThenWrite);
        // Varied tried the leaves one at a time; this reads them all changed together.
        EXPECT_EQ(readThenWrite(varied), varied) << type->name;
    }
}

} // namespace
