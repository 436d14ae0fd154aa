#pragma once

#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace EffectsTest {

class CountingSound final : public Engine::Component, public UI::Metagame::Windows::MainWindow::IAudioSourceWrapper {
public:
    int plays = 0;
    void Play() override { ++plays; }
};

// A new object that stays inactive, so components added to it are configured before they wake; Wake activates it.
inline Engine::SceneObject* Asleep(const std::string& name, Engine::SceneObject* parent = nullptr) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

inline void Wake(Engine::SceneObject* object) {
    object->SetActive(true);
}

class EffectsTest : public ::testing::Test {
protected:
    // Frames of game and real time together.
    void Seconds(double seconds, double dt = Halvo::Testing::FrameTime) {
        scenario.Tick(dt, static_cast<int>(seconds / dt + 0.5));
    }

    Halvo::Testing::Scenario scenario;
};

} // namespace EffectsTest
