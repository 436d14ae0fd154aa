/*
 * Checks how physics components take their fields from JSON. Registration by class name comes
 * first, since a file names its components that way. A level then sets the fields, and the same
 * expectations are applied to the loaded object and to its clone. Two parameterised suites
 * separate the kinds of bad input: a value of the wrong shape fails the whole file with the path
 * of the field, while a well-formed value outside the allowed range loads and is corrected as the
 * object wakes. The last test covers the JSON form of vectors that such fields rely on.
 */
#include "PhysicsContent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/VectorJson.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PlatformEffector2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Json.h"

#include <functional>
#include <typeindex>
#include <vector>

using namespace Engine::Physics2D;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

TEST(PhysicsComponentsTest, RegistersEveryComponentUnderItsClassNameOnce) {
    Engine::Physics2D::RegisterTypes();
    // A second registration must be harmless, so callers need not know whether the types are
    // already there.
    EXPECT_NO_THROW(Engine::Physics2D::RegisterTypes());
    const std::pair<const char*, std::type_index> expected[] = {
        {"BoxCollider2D", typeid(BoxCollider2D)},   {"CircleCollider2D", typeid(CircleCollider2D)},
        {"EdgeCollider2D", typeid(EdgeCollider2D)}, {"PolygonCollider2D", typeid(PolygonCollider2D)},
        {"Rigidbody2D", typeid(Rigidbody2D)},       {"PlatformEffector2D", typeid(PlatformEffector2D)},
    };
    for (const auto& [name, type] : expected) {
        const auto* registered = Engine::ComponentRegistry::Find(name);
        ASSERT_NE(registered, nullptr) << name;
        // Comparing the type as well as the name catches two components registered under each
        // other's names.
        EXPECT_EQ(registered->type, type) << name;
    }
}

// One object holding every physics component, each field away from its default.
const char* const kProps = R"(
  {"name": "Props", "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "offset": [1, 2], "size": [3, 4]}},
    {"type": "CircleCollider2D", "fields": {"offset": [-1, 0.5], "radius": 2.5}},
    {"type": "EdgeCollider2D", "fields": {"points": [[0, 0], [1, 1], [2, 0]]}},
    {"type": "PolygonCollider2D", "fields": {"isTrigger": true, "points": [[0, 0], [2, 0], [1, 3]]}},
    {"type": "Rigidbody2D", "fields": {"bodyType": 1, "simulated": false, "gravityScale": 0.5, "drag": 3, "mass": 2,
                                       "freezeRotation": true}},
    {"type": "PlatformEffector2D", "fields": {"useOneWay": false, "surfaceArc": 90}}]})";

// Shared by the loaded object and its clone, so a field that loads but is not copied fails on the
// second call. A new field needs a value in kProps and a check here.
void ExpectProps(const SceneObject& props) {
    auto* box = props.GetComponent<BoxCollider2D>();
    auto* circle = props.GetComponent<CircleCollider2D>();
    auto* edge = props.GetComponent<EdgeCollider2D>();
    auto* polygon = props.GetComponent<PolygonCollider2D>();
    auto* body = props.GetComponent<Rigidbody2D>();
    auto* effector = props.GetComponent<PlatformEffector2D>();
    // A fatal failure in a helper returns from the helper only, which is enough to keep the lines
    // below from using a null component.
    ASSERT_TRUE(box && circle && edge && polygon && body && effector);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->offset(), Engine::Vector2(1, 2));
    EXPECT_EQ(box->size(), Engine::Vector2(3, 4));
    // The file leaves this flag out for the circle, so it must keep its default and not pick up
    // the box's value.
    EXPECT_FALSE(circle->isTrigger());
    EXPECT_EQ(circle->offset(), Engine::Vector2(-1, 0.5f));
    EXPECT_FLOAT_EQ(circle->radius(), 2.5f);
    EXPECT_EQ(edge->points(), (std::vector<Engine::Vector2>{{0, 0}, {1, 1}, {2, 0}}));
    EXPECT_TRUE(polygon->isTrigger());
    EXPECT_EQ(polygon->points(), (std::vector<Engine::Vector2>{{0, 0}, {2, 0}, {1, 3}}));
    // The file gives the body type as a number, and 1 stands for Kinematic.
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FALSE(body->simulated());
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(body->drag(), 3.0f);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_FALSE(effector->useOneWay());
    EXPECT_FLOAT_EQ(effector->surfaceArc(), 90.0f);
}

using ComponentFieldsTest = PhysicsTest::PhysicsContentTest;

TEST_F(ComponentFieldsTest, FilesSetEveryFieldAndClonesCopyThem) {
    LoadLevel("Levels/Props", kProps);
    SceneObject* props = SceneObject::Find("Props");
    ASSERT_NE(props, nullptr);
    ExpectProps(*props);

    SceneObject* clone = Engine::Object::Instantiate(props);
    ASSERT_NE(clone, nullptr);
    ExpectProps(*clone);
    // Equal values alone would not prove a copy. The clone must own a separate component.
    EXPECT_NE(clone->GetComponent<BoxCollider2D>(), props->GetComponent<BoxCollider2D>());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

struct BadField {
    const char* component;
    const char* fields;
    // Starts with the field's name, as the test puts the path leading to the fields in front of
    // it.
    const char* message; // the end of the load's message
};

class BadFieldTest : public PhysicsTest::PhysicsContentTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, FailsTheFileNamingTheField) {
    const BadField& bad = GetParam();
    // The file is written whole, with its outer "objects" array, and loaded directly, because the
    // test needs the returned status and not just a loaded level.
    Write("Levels/Bad.scene.json", std::string(R"({"objects": [{"name": "Thing", "components": [{"type": ")") +
                                       bad.component + R"(", "fields": )" + bad.fields + "}]}]}");
    Runtime::Status<Engine::ContentStatus> result = Engine::SceneFile::Load(Engine::SceneFile::PathOf("Levels/Bad"));
    EXPECT_EQ(result.code(), Engine::ContentStatus::TypeMismatch);
    // Only the end of the message is compared, so whatever precedes the path does not matter. For
    // the first case the end reads "objects[0].components[0].fields.size: expected array of 2
    // numbers, got array of 1".
    EXPECT_TRUE(result.message().ends_with(std::string("objects[0].components[0].fields.") + bad.message))
        << result.message();
    EXPECT_EQ(SceneObject::Find("Thing"), nullptr) << "a failed file leaves nothing";
}

// The cases cover arrays that are too short or too long, wrong types, and bad elements inside a
// list of points. There the message names both the point and the coordinate: "points[1]" and "at
// [1]". 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38, so it is refused
// rather than turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Physics, BadFieldTest,
    ::testing::Values(
        BadField{"BoxCollider2D", R"({"size": [1]})", "size: expected array of 2 numbers, got array of 1"},
        BadField{"BoxCollider2D", R"({"size": [1, 2, 3]})", "size: expected array of 2 numbers, got array of 3"},
        BadField{"CircleCollider2D", R"({"offset": "up"})", "offset: expected array of 2 numbers, got string"},
        BadField{"CircleCollider2D", R"({"radius": [1, 1]})", "radius: expected number, got array"},
        BadField{"EdgeCollider2D", R"({"points": [[0, 0], [1, null]]})", "points[1]: expected number at [1], got null"},
        BadField{"PolygonCollider2D", R"({"points": [[0, 1e39], [1, 0], [0, 1]]})",
                 "points[0]: number out of float range at [1]"},
        BadField{"Rigidbody2D", R"({"simulated": 1})", "simulated: expected boolean, got number"},
        BadField{"PlatformEffector2D", R"({"surfaceArc": "wide"})", "surfaceArc: expected number, got string"}));

// Values a setter would refuse or adjust, written by a file past it: the component fixes them as it wakes.
struct OddValue {
    const char* component;
    const char* fields;
    // Tells whether the woken object holds the corrected value.
    std::function<bool(const SceneObject&)> fixed;
    // May be just a part of the expected error text.
    const char* logged; // nullptr when the value is adjusted silently, as its setter adjusts it
};

class OddValueTest : public PhysicsTest::PhysicsContentTest, public ::testing::WithParamInterface<OddValue> {};

TEST_P(OddValueTest, IsFixedAsTheObjectWakes) {
    const OddValue& odd = GetParam();
    LoadLevel("Levels/Odd", std::string(R"({"name": "Thing", "components": [{"type": ")") + odd.component +
                                R"(", "fields": )" + odd.fields + "}]}");
    SceneObject* thing = SceneObject::Find("Thing");
    ASSERT_NE(thing, nullptr) << "the level still loads";
    // No tick is needed before this check: the correction has already happened by the time the
    // level is loaded.
    EXPECT_TRUE(odd.fixed(*thing));
    if (odd.logged) {
        // Exactly one error, so a correction is neither repeated nor accompanied by complaints
        // about other fields.
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, odd.logged)) << ::testing::PrintToString(log.Messages());
    } else {
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
    }
}

// Sizes and radii lose their sign, -2 becoming 2, and an arc of 400 is limited to 360, all
// silently. Body values have no such natural correction, so they fall back to a default and log an
// error naming the bad value. A null in a plain number field is read as NaN and is therefore
// handled here, on waking, whereas a null inside a point fails the file.
INSTANTIATE_TEST_SUITE_P(
    Physics, OddValueTest,
    ::testing::Values(
        OddValue{"BoxCollider2D", R"({"size": [-2, 3]})",
                 [](const SceneObject& o) { return o.GetComponent<BoxCollider2D>()->size() == Engine::Vector2(2, 3); },
                 nullptr},
        OddValue{"CircleCollider2D", R"({"radius": -1.5})",
                 [](const SceneObject& o) { return o.GetComponent<CircleCollider2D>()->radius() == 1.5f; }, nullptr},
        OddValue{"PlatformEffector2D", R"({"surfaceArc": 400})",
                 [](const SceneObject& o) { return o.GetComponent<PlatformEffector2D>()->surfaceArc() == 360.0f; },
                 nullptr},
        OddValue{"Rigidbody2D", R"({"mass": -1})",
                 [](const SceneObject& o) { return o.GetComponent<Rigidbody2D>()->mass() == 1.0f; },
                 "Rigidbody2D on 'Thing': mass -1 is not a positive number; using 1"},
        OddValue{"Rigidbody2D", R"({"mass": 0})",
                 [](const SceneObject& o) { return o.GetComponent<Rigidbody2D>()->mass() == 1.0f; },
                 "mass 0 is not a positive number"},
        OddValue{"Rigidbody2D", R"({"gravityScale": null})",
                 [](const SceneObject& o) { return o.GetComponent<Rigidbody2D>()->gravityScale() == 1.0f; },
                 "gravityScale nan is not a number; using 1"},
        OddValue{"Rigidbody2D", R"({"drag": -2})",
                 [](const SceneObject& o) { return o.GetComponent<Rigidbody2D>()->drag() == 0.0f; },
                 "drag -2 is not a number of at least 0; using 0"},
        OddValue{
            "Rigidbody2D", R"({"bodyType": 7})",
            [](const SceneObject& o) { return o.GetComponent<Rigidbody2D>()->bodyType() == RigidbodyType2D::Dynamic; },
            "bodyType 7 is not 0 (Dynamic), 1 (Kinematic) or 2 (Static); using Dynamic"}));

// The vector forms themselves.
TEST(VectorJsonTest, VectorsAreArraysOfNumbersThatReadBack) {
    Runtime::Json out;
    Runtime::WriteValue(out, Engine::Vector2(0.1f, -2.0f));
    // 0.1f has to come out as 0.1 and not with the digits of its widened double, 0.10000000149.
    // Whole numbers keep their ".0".
    EXPECT_EQ(Runtime::DumpJson(out), "[0.1,-2.0]");
    // Writing into the same Json replaces the earlier array. The result is read back further down.
    Runtime::WriteValue(out, Engine::Vector3(1.5f, 0.0f, 3.0f));
    EXPECT_EQ(Runtime::DumpJson(out), "[1.5,0.0,3.0]");

    std::string error;
    // Starts at one, not zero, so that a z left untouched can be told from one that was cleared.
    Engine::Vector3 scale = Engine::Vector3::one();
    ASSERT_TRUE(Runtime::ReadValue(Runtime::Json::parse("[2, 3]"), scale, error)) << error;
    EXPECT_EQ(scale, Engine::Vector3(2, 3, 1)) << "two numbers keep the z the field had";
    ASSERT_TRUE(Runtime::ReadValue(out, scale, error)) << error;
    EXPECT_EQ(scale, Engine::Vector3(1.5f, 0.0f, 3.0f));

    Engine::Vector2 kept(4, 5);
    // The first element is valid and the second is not, so this also shows that the 1 is not
    // stored before the failure is found.
    EXPECT_FALSE(Runtime::ReadValue(Runtime::Json::parse("[1, \"x\"]"), kept, error));
    EXPECT_EQ(error, "expected number at [1], got string");
    EXPECT_EQ(kept, Engine::Vector2(4, 5)) << "a failed read leaves the vector as it was";
    // A three-component vector takes two or three numbers, so four is the first length above its
    // range.
    EXPECT_FALSE(Runtime::ReadValue(Runtime::Json::parse("[1, 2, 3, 4]"), scale, error));
    EXPECT_EQ(error, "expected array of 2 or 3 numbers, got array of 4");
}

} // namespace
