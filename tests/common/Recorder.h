#pragma once

#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Halvo::Testing {

using Journal = std::vector<std::string>;

// Writes "awake:A", "update:A", ... (A = object name) into a shared journal; optional hooks run inside a
// callback after it was recorded.
class Recorder : public Engine::Component {
public:
    explicit Recorder(Journal& journal)
        : _journal(journal) {}

    std::function<void()> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

protected:
    void Awake() override { Note("awake", onAwake); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start", onStart); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update", onUpdate); }
    void LateUpdate() override { Note("late", onLateUpdate); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", onDestroy); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus:on" : "focus:off"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause:on" : "pause:off"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& what, const std::function<void()>& hook = {}) {
        _journal.push_back(what + ":" + name());
        if (hook)
            hook();
    }
    Journal& _journal;
};

// A new object with a Recorder.
inline Recorder* Recorded(Journal& journal, const std::string& name, Engine::SceneObject* parent = nullptr) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<Recorder>(journal);
}

// The entries whose callback is one of `kinds` ("update", "late", ...), in order.
inline Journal Only(const Journal& journal, std::initializer_list<std::string> kinds) {
    Journal kept;
    for (auto& entry : journal) {
        auto kind = entry.substr(0, entry.find(':'));
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            kept.push_back(entry);
    }
    return kept;
}

} // namespace Halvo::Testing
