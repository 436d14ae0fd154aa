/*
 * Evaluates keyframe curves and reads and writes them as JSON. Evaluate wraps a time outside the
 * keys into their span, finds the two keys around it and blends them with Hermite. The search
 * relies on keys sorted by time, which the constructor and AddKey keep. Reading goes through
 * CurveForm, so the caller's curve is replaced only after the whole form has been read and its
 * wrap modes checked.
 */
#include "platform/animation/AnimationCurve.h"

#include "platform/runtime/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Tangents are slopes per unit of time, so they are scaled by the span to match s, which runs from
// 0 to 1. Between values 0 and 1 with flat tangents, s = 0.25 gives 0.15625.
float Hermite(const Keyframe& from, const Keyframe& to, float t) {
    float span = to.time - from.time;
    if (span <= 0.0f)
        return to.value;
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent))
        return from.value;
    float s = (t - from.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

// The time within the keys' span [first, first + span] that `t` wraps to.
float Wrap(CurveWrapMode mode, float t, float first, float span) {
    // A single key, or keys all at one time, has a span of 0, which would make the fmod below
    // return NaN. Evaluate turns the unchanged time into the end key's value.
    if (mode == CurveWrapMode::Clamp || !(span > 0.0f))
        return t;
    const float period = mode == CurveWrapMode::Loop ? span : 2.0f * span;
    float into = std::fmod(t - first, period);
    // fmod keeps the sign of its first operand, so times before the first key come out negative.
    if (into < 0.0f)
        into += period;
    // Only ping-pong gets past the span. With keys from 0 to 2 its period is 4, and t = 3 folds
    // back to 4 - 3 = 1.
    if (into > span)
        into = period - into;
    return first + into;
}

// What a file holds of a curve.
struct CurveForm {
    std::vector<Keyframe> keys;
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    HALVO_FIELDS(CurveForm, HALVO_FIELD(keys, "keys"), HALVO_FIELD(preWrapMode, "preWrapMode"),
                 HALVO_FIELD(postWrapMode, "postWrapMode"))
};

bool KnownWrapMode(CurveWrapMode mode) {
    return mode == CurveWrapMode::Clamp || mode == CurveWrapMode::Loop || mode == CurveWrapMode::PingPong;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
    : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(_keys.begin(), _keys.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty())
        return 0.0f;
    const float first = _keys.front().time;
    const float span = _keys.back().time - first;
    if (t < first)
        t = Wrap(_preWrapMode, t, first, span);
    else if (t > _keys.back().time)
        t = Wrap(_postWrapMode, t, first, span);
    if (t <= _keys.front().time)
        return _keys.front().value;
    if (t >= _keys.back().time)
        return _keys.back().value;
    // Finds the first key later than t, so at a time shared by two keys the segment starts at the
    // last of them.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{t, 0.0f, 0.0f, 0.0f}, Earlier);
    return Hermite(*(next - 1), *next, t);
}

int AnimationCurve::AddKey(Keyframe key) {
    // Lands after existing keys of the same time, as if it had come last in the constructor's
    // list.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, Earlier);
    auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

bool ReadJsonValue(const Runtime::Json& in, AnimationCurve& value, std::string& error) {
    if (!in.is_object()) {
        error =
            std::string("expected {\"keys\": [...], \"preWrapMode\": n, \"postWrapMode\": n}, got ") + in.type_name();
        return false;
    }
    CurveForm form;
    if (!Runtime::ReadValue(in, form, error))
        return false;
    // An enum can hold a number that is none of its enumerators, so both modes are checked before
    // they reach a curve.
    const char* badMode = !KnownWrapMode(form.preWrapMode)    ? "preWrapMode"
                          : !KnownWrapMode(form.postWrapMode) ? "postWrapMode"
                                                              : nullptr;
    if (badMode) {
        error = std::string(badMode) + ": expected 0 (clamp), 1 (loop) or 2 (ping-pong)";
        return false;
    }
    AnimationCurve curve(std::move(form.keys));
    curve.SetPreWrapMode(form.preWrapMode);
    curve.SetPostWrapMode(form.postWrapMode);
    value = std::move(curve);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const AnimationCurve& value) {
    Runtime::WriteValue(out, CurveForm{value.keys(), value.preWrapMode(), value.postWrapMode()});
}

} // namespace Engine
