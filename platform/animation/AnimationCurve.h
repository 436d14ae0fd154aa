#pragma once

#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Engine {

// One key of a curve. A non-finite tangent makes the segment on that side a step (the value holds until the
// next key).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    HALVO_FIELDS(Keyframe, HALVO_FIELD(time, "time"), HALVO_FIELD(value, "value"), HALVO_FIELD(inTangent, "inTangent"),
                 HALVO_FIELD(outTangent, "outTangent"))
};

// How a curve goes on before its first key (pre) or after its last (post).
enum class CurveWrapMode {
    Clamp,   // holds the end key's value
    Loop,    // repeats the keys' span
    PingPong // repeats it forth and back
};

// A curve over time: cubic Hermite between keys (slopes from the tangents); outside the keys as the wrap modes say
// (clamped to the first and last key by default). Tweens and effects evaluate these; content authors the keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    // 0 without keys.
    float Evaluate(float t) const;
    // Inserts the key in time order and returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }

    CurveWrapMode preWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(CurveWrapMode mode) { _preWrapMode = mode; }
    CurveWrapMode postWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(CurveWrapMode mode) { _postWrapMode = mode; }

private:
    std::vector<Keyframe> _keys;
    CurveWrapMode _preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode _postWrapMode = CurveWrapMode::Clamp;
};

// File form of curve fields in HALVO_FIELDS:
//   {"keys": [{"time": 0.0, "value": 0.0, "inTangent": 0.0, "outTangent": 1.0}, ...], "preWrapMode": 0,
//    "postWrapMode": 0}
// keys in any order (a key's left-out values are 0; a step's tangent is written as null), wrap modes as the
// numbers of CurveWrapMode (Clamp when left out). Anything else fails to read and leaves the curve as it was.
bool ReadJsonValue(const Runtime::Json& in, AnimationCurve& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const AnimationCurve& value);

} // namespace Engine
