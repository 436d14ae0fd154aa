#pragma once

#include "services/cloud/CloudControllerHost.h"

#include "core/adapters/VisibleAnimator.h"
#include "core/utils/DisposeLocks.h"
#include "core/utils/IDisposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace UI::Dialogs {

// The modal fader: shown while any handle from Fade() is held, and with _pauseGame the game clock paused for as
// long (one nested pause, whatever the number of handles). A handle releases its hold when disposed or destroyed;
// after Close() or the fader's destruction the handles still held do nothing.
class Fader : public Engine::Component, public Halvo::Cloud::IFader {
public:
    Fader();

    std::unique_ptr<Halvo::Core::IDisposable> Fade() override;
    // Drops every handle at once.
    void Close();
    bool isLocked() const { return _disposeLocks.isLocked(); }

    void SetVisibleAnimator(Halvo::Core::VisibleAnimator* animator) { _visibleAnimator = animator; }
    void SetPauseGame(bool pauseGame) { _pauseGame = pauseGame; }

    HALVO_FIELDS(Fader, HALVO_FIELD(_visibleAnimator, "_visibleAnimator"), HALVO_FIELD(_pauseGame, "_pauseGame"))

protected:
    void OnDestroy() override;

private:
    void DisposeLocksOnLockChanged();

    Engine::ObjectRef<Halvo::Core::VisibleAnimator> _visibleAnimator;
    bool _pauseGame = false;
    Halvo::Core::DisposeLocks _disposeLocks;
};

} // namespace UI::Dialogs
