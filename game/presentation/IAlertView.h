#pragma once

#include "game/level/AlertInfo.h"

namespace UI::Elements {

// A pooled alert label as the HUD facade hands it out. Implemented by AlertView (HUD buttons and alerts, issue P3).
class IAlertView {
public:
    virtual ~IAlertView() = default;
    // None clears it.
    virtual void SetAlertInfo(Game::Level::AlertInfo* alertInfo) = 0;
    // Holds that very info.
    virtual bool HasAlertInfo(const Game::Level::AlertInfo* alertInfo) const = 0;
};

} // namespace UI::Elements
