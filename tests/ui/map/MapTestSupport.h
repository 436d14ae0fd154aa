#pragma once

#include "data/startup/IDownloadController.h"

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace MapTesting {

// The download controller's double: answers each request with the next queued answer, or holds it until
// Answer when none is queued.
class FakeDownloadController : public Data::IDownloadController {
public:
    Halvo::Core::Asyncs::Promise<bool> PrepareRunScene(const std::string& scenePath) override {
        requested.push_back(scenePath);
        Halvo::Core::Asyncs::PromiseCompletionSource<bool> source;
        if (!answers.empty()) {
            source.SetResult(answers.front());
            answers.erase(answers.begin());
        } else {
            pending.push_back(source);
        }
        return source.promise();
    }
    void Answer(bool value) {
        auto source = pending.front();
        pending.erase(pending.begin());
        source.SetResult(value);
    }

    std::vector<bool> answers;
    std::vector<std::string> requested;
    std::vector<Halvo::Core::Asyncs::PromiseCompletionSource<bool>> pending;
};

// Stands for the map-screen controller that hands out the download controller.
class DownloadProvider : public Engine::Component, public Data::IDownloadControllerProvider {
public:
    Data::IDownloadController* GetDownloadController() override { return &controller; }
    FakeDownloadController controller;
};

} // namespace MapTesting
