/*
 * Provides doubles for the services the start-up code asks for: a fader, a message window, a
 * question dialog, an internet check and a scenes manager. The tasks they return are already
 * finished, so awaiting one adds no delay of its own. Tests steer the doubles and read what was
 * recorded through public fields, or through the constructor in the case of the scenes manager.
 */
#pragma once

#include "data/startup/IDialogText.h"

#include "core/connectivity/IInternetCheck.h"
#include "core/scenes/IScenesManager.h"
#include "core/utils/IDisposable.h"
#include "services/cloud/CloudControllerHost.h"
#include "services/support/IMessageDialog.h"

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace StartupTesting {

using UI::Metagame::Windows::MainWindow::DialogResult;

// The fader: counts the locks alive.
class FakeFader final : public Halvo::Cloud::IFader {
public:
    std::unique_ptr<Halvo::Core::IDisposable> Fade() override {
        ++locks;
        ++taken;
        return std::make_unique<Lock>(locks);
    }
    // locks rises and falls with the locks alive, while taken only grows: after one fade that has
    // ended they are 0 and 1.
    int locks = 0;
    int taken = 0;

private:
    // Points at the fader's own counter, so the fader has to outlive the locks it hands out.
    class Lock final : public Halvo::Core::IDisposable {
    public:
        explicit Lock(int& locks)
            : _locks(&locks) {}
        ~Lock() override { Dispose(); }
        // May run twice, once by an explicit call and again from the destructor. Clearing the
        // pointer makes the second run do nothing; without that, one lock would bring the count
        // from 1 to -1.
        void Dispose() override {
            if (_locks)
                --*_locks;
            _locks = nullptr;
        }

    private:
        int* _locks;
    };
};

// The message window: records each message and closes at once.
class FakeMessage final : public Halvo::Support::IMessageDialog {
public:
    Engine::Task<> ShowDialog(const Halvo::Support::DialogMessage& message) override {
        shown.push_back(message.text);
        return Engine::Task<>::CompletedTask();
    }
    std::vector<std::string> shown;
};

// The question dialog: answers with the queued answers in order, then Cancel; records the arguments it was shown.
class FakeDialogText final : public Data::IDialogText {
public:
    Engine::Task<DialogResult> ShowDialog(const Halvo::Support::DialogMessage& message,
                                          std::vector<std::string> arguments) override {
        // Keeps the text and the first argument: "download_content" with "0" is recorded as
        // "download_content:0". Without arguments the record ends in the colon.
        asked.push_back(message.text + ":" + (arguments.empty() ? "" : arguments.front()));
        // Cancel as the default also ends code that keeps asking until the player refuses.
        if (answers.empty())
            return Engine::Task<DialogResult>::FromResult(DialogResult::Cancel);
        const DialogResult answer = answers.front();
        answers.pop_front();
        return Engine::Task<DialogResult>::FromResult(answer);
    }
    std::deque<DialogResult> answers;
    std::vector<std::string> asked;
};

class FakeInternetCheck final : public Halvo::Core::IInternetCheck {
public:
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(reachable); }
    // Read on each call, so a change affects the next check, not a task already handed out.
    bool reachable = true;
};

// A scenes manager that has only the scenes it is given.
class FakeScenesManager final : public Utils::IScenesManager {
public:
    explicit FakeScenesManager(std::set<std::string> available)
        : _available(std::move(available)) {}
    bool IsSceneAvailable(const std::string& scenePath) override { return _available.contains(scenePath); }
    Engine::Task<> LoadSingle(std::string) override { return Engine::Task<>::CompletedTask(); }
    // Gives a failed task, so code that really tries to load a scene this way notices, while
    // LoadSingle and UnloadAsync succeed without doing anything.
    Engine::Task<Engine::Scene> LoadAsync(Utils::LoadSceneArgs) override {
        return Engine::Task<Engine::Scene>::FromException(std::make_exception_ptr(std::logic_error("not here")));
    }
    Engine::Task<> UnloadAsync(std::string) override { return Engine::Task<>::CompletedTask(); }

private:
    std::set<std::string> _available;
};

} // namespace StartupTesting
