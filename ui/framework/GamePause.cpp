#include "ui/framework/GamePause.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace UI {

namespace {

struct PauseState {
    // The time scale saved by the first pause.
    double timeScale = 0.0;
    // One entry per pause in force: the handle of the scene it belongs to.
    std::vector<int> scenes;
    Engine::Subscription sceneUnloaded;
    bool listening = false;
};

PauseState& State() {
    static const Runtime::ResetHooks::Registration reset("UI::GamePause", [] { State() = PauseState{}; });
    static PauseState state;
    return state;
}

void Resume(PauseState& state) {
    if (state.timeScale > 0.0)
        Engine::Time::SetTimeScale(state.timeScale);
}

void OnSceneUnloaded(const Engine::Scene& scene) {
    PauseState& state = State();
    const auto released = std::erase(state.scenes, scene.handle());
    if (released == 0)
        return;
    Runtime::Log::Warning("GamePause: " + std::to_string(released) + " pause(s) of the unloaded scene " + scene.name() +
                          " released");
    if (state.scenes.empty())
        Resume(state);
}

} // namespace

void GamePause::EnablePause(bool enable) {
    PauseState& state = State();
    if (enable) {
        if (Engine::Time::timeScale() > 0.0) {
            state.timeScale = Engine::Time::timeScale();
            Engine::Time::SetTimeScale(0.0);
        }
        if (!state.listening) {
            state.sceneUnloaded = Engine::SceneManager::sceneUnloaded().Connect(&OnSceneUnloaded);
            state.listening = true;
        }
        state.scenes.push_back(Engine::SceneManager::GetActiveScene().handle());
        return;
    }
    if (state.scenes.empty())
        return;
    // The release most likely answers the last pause of the active scene; otherwise the last pause taken.
    const int active = Engine::SceneManager::GetActiveScene().handle();
    auto owned = std::find(state.scenes.rbegin(), state.scenes.rend(), active);
    state.scenes.erase(owned != state.scenes.rend() ? std::next(owned).base() : std::prev(state.scenes.end()));
    if (state.scenes.empty())
        Resume(state);
}

int GamePause::refCount() {
    return static_cast<int>(State().scenes.size());
}

} // namespace UI
