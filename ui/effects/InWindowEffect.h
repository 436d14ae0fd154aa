#pragma once

#include "ui/metagame/IInWindowEffect.h"

#include "platform/engine/Component.h"

// An effect that a window plays while it shows (the window finds it under its animations root); the base does
// nothing, effects override what they need.
class InWindowEffect : public Engine::Component, public UI::Metagame::Windows::MainWindow::IInWindowEffect {
public:
    void Stop() override {}
    void Play() override {}
};
