#pragma once

#include "core/scenes/IScenesManager.h"
#include "platform/engine/TaskCompletionSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvo::Testing {

// A scenes manager that writes each request into `requests` ("single …", "additive …", "unload …"). Every scene is
// available and no load finishes, so a switch stops at the scene it asked for; an unload finishes at once only with
// `finishUnloads`.
class ScenesRecorder final : public Utils::IScenesManager {
public:
    explicit ScenesRecorder(bool finishUnloads = false)
        : _finishUnloads(finishUnloads) {}

    bool IsSceneAvailable(const std::string&) override { return true; }
    Engine::Task<> LoadSingle(std::string scenePath) override {
        requests->push_back("single " + scenePath);
        return Engine::TaskCompletionSource<void>().Task();
    }
    Engine::Task<Engine::Scene> LoadAsync(Utils::LoadSceneArgs e) override {
        requests->push_back((e.mode == Engine::LoadSceneMode::Additive ? "additive " : "single ") + e.scenePath);
        return _pending.Task();
    }
    Engine::Task<> UnloadAsync(std::string scenePath) override {
        requests->push_back("unload " + scenePath);
        Engine::TaskCompletionSource<void> done;
        if (_finishUnloads)
            done.SetResult();
        return done.Task();
    }

    std::shared_ptr<std::vector<std::string>> requests = std::make_shared<std::vector<std::string>>();

private:
    bool _finishUnloads;
    Engine::TaskCompletionSource<Engine::Scene> _pending;
};

} // namespace Halvo::Testing
