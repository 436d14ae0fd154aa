#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IAudioSourceWrapper.h"
#include "ui/metagame/IInWindowEffect.h"

#include "platform/engine/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace WindowTest {

using Journal = std::vector<std::string>;

// A window that notes its hooks as "open:<name>" and "close:<name>", and what its parent's flag was meanwhile.
class NotedWindow : public UI::Metagame::Windows::MainWindow::BaseWindow {
public:
    Journal* journal = nullptr;
    bool parentOpenAtLastClose = false;
    std::function<void()> onOpen;

protected:
    void BaseOpen() override {
        Note("open");
        if (onOpen)
            onOpen();
    }
    void BaseClose() override {
        Note("close");
        if (auto* parent = parentWindow())
            parentOpenAtLastClose = parent->IsOpenedSelf();
    }

private:
    void Note(const char* what) {
        if (journal)
            journal->push_back(std::string(what) + ":" + name());
    }
};

class CountingSound final : public Engine::Component, public UI::Metagame::Windows::MainWindow::IAudioSourceWrapper {
public:
    int plays = 0;
    void Play() override { ++plays; }
};

class CountingEffect final : public Engine::Component, public UI::Metagame::Windows::MainWindow::IInWindowEffect {
public:
    int plays = 0;
    int stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};

// A window of type W on a new inactive object, made active (created) by Create once its editor values are set.
template <class W = NotedWindow> struct PendingWindow {
    Engine::SceneObject* object;
    W* window;
    W* Create() {
        object->SetActive(true);
        return window;
    }
};

template <class W = NotedWindow>
PendingWindow<W> MakeWindow(const std::string& name, Engine::SceneObject* parent = nullptr,
                            bool openedOnStart = false) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->SetActive(false);
    auto* window = object->AddComponent<W>();
    window->SetOpenedOnStart(openedOnStart);
    return {object, window};
}

} // namespace WindowTest
