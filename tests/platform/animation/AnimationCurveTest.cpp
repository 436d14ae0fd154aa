/*
 * Checks AnimationCurve at chosen times, the order in which it keeps its keys, and its JSON form.
 * Curves are built from factories or from raw keys, given wrap modes where needed, and compared
 * through Evaluate. The JSON tests write a curve, parse the text back and compare the results,
 * then feed in malformed shapes and expect the target curve to stay as it was.
 */
#include "platform/animation/AnimationCurve.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::CurveWrapMode;
using Engine::Keyframe;

namespace {

// One row of the table: the curve, the time to evaluate and the value expected there. Keys in the
// rows are written as time, value, in tangent, out tangent.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
};

// An infinite tangent on either side of a segment turns it into a step that holds the left key's
// value until the next key.
const float Infinity = std::numeric_limits<float>::infinity();

// Works on its own copy and returns it. For keys at 1 and 3 the span is 2: looping takes 6.5 to 1
// + (5.5 mod 2) = 2.5, so a line from 0 to 10 gives 7.5. Ping-pong folds 3.5 back to 2.5, and
// after a full round trip of 4 it takes 5.5 to 1.5, giving 2.5.
AnimationCurve Wrapped(AnimationCurve curve, CurveWrapMode pre, CurveWrapMode post) {
    curve.SetPreWrapMode(pre);
    curve.SetPostWrapMode(post);
    return curve;
}

TEST(AnimationCurveTest, EvaluatesTheTable) {
    // The smoothstep quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the scaled row is 2 + 4 *
    // 0.15625 = 2.625. Tangents are scaled by the segment's length: the steep row gets 0.5 from
    // the values and 0.125 * 2 * 2 = 0.5 from the out tangent, so 1. With an in tangent of 3 the
    // sum is 0.5 - 0.125 * 3 = 0.125.
    const CurveCase cases[] = {
        {"linear, before the first key", AnimationCurve::Linear(0, 0, 1, 10), -1.0f, 0.0f},
        {"linear, middle", AnimationCurve::Linear(0, 0, 1, 10), 0.5f, 5.0f},
        {"linear, quarter", AnimationCurve::Linear(2, 10, 4, 0), 2.5f, 7.5f},
        {"linear, after the last key", AnimationCurve::Linear(0, 0, 1, 10), 3.0f, 10.0f},
        {"ease in-out, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out, quarter (smoothstep)", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out, scaled", AnimationCurve::EaseInOut(0, 2, 2, 6), 0.5f, 2.625f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        {"hermite with a steep out tangent", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 1.0f, 1.0f},
        {"hermite uses the in tangent of the right key", AnimationCurve({{0, 0, 0, 0}, {1, 1, 3, 0}}), 0.5f, 0.125f},
        {"step after an infinite out tangent", AnimationCurve({{0, 4, 0, Infinity}, {1, 8, 0, 0}}), 0.9f, 4.0f},
        {"step before an infinite in tangent", AnimationCurve({{0, 4, 0, 0}, {1, 8, Infinity, 0}}), 0.5f, 4.0f},
        {"picks the segment holding t", AnimationCurve({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 0, 0, 0}}), 1.5f, 5.0f},
        {"keys given out of order", AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}), 0.25f, 2.5f},
        {"one key holds everywhere", AnimationCurve({{1, 7, 0, 0}}), -5.0f, 7.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
        {"loop after the last key",
         Wrapped(AnimationCurve::Linear(1, 0, 3, 10), CurveWrapMode::Clamp, CurveWrapMode::Loop), 6.5f, 7.5f},
        {"loop before the first key",
         Wrapped(AnimationCurve::Linear(1, 0, 3, 10), CurveWrapMode::Loop, CurveWrapMode::Clamp), 0.5f, 7.5f},
        {"ping-pong comes back after the last key",
         Wrapped(AnimationCurve::Linear(1, 0, 3, 10), CurveWrapMode::Clamp, CurveWrapMode::PingPong), 3.5f, 7.5f},
        {"ping-pong goes forth again",
         Wrapped(AnimationCurve::Linear(1, 0, 3, 10), CurveWrapMode::Clamp, CurveWrapMode::PingPong), 5.5f, 2.5f},
        {"ping-pong before the first key mirrors it",
         Wrapped(AnimationCurve::Linear(1, 0, 3, 10), CurveWrapMode::PingPong, CurveWrapMode::Clamp), 0.5f, 2.5f},
        {"each side keeps its own mode",
         Wrapped(AnimationCurve::Linear(1, 0, 3, 10), CurveWrapMode::Loop, CurveWrapMode::Clamp), 9.0f, 10.0f},
        {"one key wraps to itself",
         Wrapped(AnimationCurve({{1, 7, 0, 0}}), CurveWrapMode::Loop, CurveWrapMode::PingPong), 5.0f, 7.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndHitsTheKeys) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    // AddKey returns the index where the key landed, not the count. The key at 0 goes in front of
    // the one at 2, and the key at 1 then lands between them.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(Keyframe{1.0f, 5.0f, 1.0f, 1.0f}), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
    for (const auto& key : curve.keys())
        EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
}

TEST(AnimationCurveTest, FileFormReadsBackTheKeysStepsAndWrapModes) {
    const auto curve = Wrapped(AnimationCurve({{0, 4, 0, Infinity}, {1, 8, 0.5f, 0}, {2, 1, 0, 0}}),
                               CurveWrapMode::PingPong, CurveWrapMode::Loop);
    Runtime::Json text;
    WriteJsonValue(text, curve);
    // JSON has no number for infinity, so the step is stored as null and has to be read back as
    // infinite.
    EXPECT_NE(Runtime::DumpJson(text).find(R"("outTangent":null)"), std::string::npos)
        << "a step's tangent has no number";

    AnimationCurve read;
    std::string error;
    ASSERT_TRUE(ReadJsonValue(Runtime::Json::parse(Runtime::DumpJson(text)), read, error)) << error;
    ASSERT_EQ(read.length(), 3);
    EXPECT_EQ(read.preWrapMode(), CurveWrapMode::PingPong);
    EXPECT_EQ(read.postWrapMode(), CurveWrapMode::Loop);
    EXPECT_FLOAT_EQ(read.keys()[1].inTangent, 0.5f);
    // The times cover both wraps and both kinds of segment. Ping-pong folds -0.5 to 0.5 and the
    // loop takes 2.5 to 0.5, both inside the step, while 1.5 falls in the smooth segment.
    for (const float t : {-0.5f, 0.5f, 1.5f, 2.5f})
        EXPECT_FLOAT_EQ(read.Evaluate(t), curve.Evaluate(t)) << t;

    AnimationCurve authored;
    ASSERT_TRUE(
        ReadJsonValue(Runtime::Json::parse(R"({"keys": [{"time": 1, "value": 2}, {"value": 6}]})"), authored, error))
        << error;
    EXPECT_FLOAT_EQ(authored.keys()[0].time, 0.0f) << "keys are sorted, a left-out time is 0";
    // Halfway between 6 at time 0 and 2 at time 1. The tangents and wrap modes are left out too,
    // and the mode read is Clamp.
    EXPECT_FLOAT_EQ(authored.Evaluate(0.5f), 4.0f);
    EXPECT_EQ(authored.postWrapMode(), CurveWrapMode::Clamp);
}

TEST(AnimationCurveTest, FileFormRefusesOtherShapesAndLeavesTheCurve) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([[0, 1]])", "expected {\"keys\""},
        {R"({"keys": {"time": 0}})", "keys"},
        {R"({"keys": [{"time": "soon"}]})", "keys[0].time"},
        {R"({"keys": [], "postWrapMode": 7})", "postWrapMode: expected 0 (clamp), 1 (loop) or 2 (ping-pong)"},
        {R"({"preWrapMode": true})", "preWrapMode"},
    };
    for (const auto& c : cases) {
        // Starts with two keys so that a partial read would show: the row with an empty key list
        // and a bad wrap mode must not leave an empty curve.
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        std::string error;
        EXPECT_FALSE(ReadJsonValue(Runtime::Json::parse(c.text), curve, error)) << c.text;
        // Only a part of the message is compared, chiefly the path to the offending value.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(curve.length(), 2) << c.text;
    }
}

} // namespace
