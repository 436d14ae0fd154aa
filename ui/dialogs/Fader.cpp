#include "ui/dialogs/Fader.h"

#include "ui/framework/GamePause.h"

#include "platform/runtime/Delegate.h"

#include <utility>

namespace UI::Dialogs {

namespace {

// The caller's hold: released once, when disposed or at the latest when dropped.
class FadeHandle final : public Halvo::Core::IDisposable {
public:
    explicit FadeHandle(std::shared_ptr<Halvo::Core::IDisposable> lock)
        : _lock(std::move(lock)) {}
    ~FadeHandle() override { Dispose(); }
    FadeHandle(const FadeHandle&) = delete;
    FadeHandle& operator=(const FadeHandle&) = delete;

    void Dispose() override {
        if (auto lock = std::exchange(_lock, nullptr))
            lock->Dispose();
    }

private:
    std::shared_ptr<Halvo::Core::IDisposable> _lock;
};

} // namespace

Fader::Fader() {
    _disposeLocks.lockChanged.Subscribe(Runtime::Delegate<void()>::Bind(this, &Fader::DisposeLocksOnLockChanged));
}

std::unique_ptr<Halvo::Core::IDisposable> Fader::Fade() {
    return std::make_unique<FadeHandle>(_disposeLocks.Lock());
}

void Fader::Close() {
    _disposeLocks.Clear();
}

void Fader::OnDestroy() {
    _disposeLocks.Clear();
}

// The lock flips only on the first hold taken and the last released, so pauses and resumes alternate.
void Fader::DisposeLocksOnLockChanged() {
    const bool locked = _disposeLocks.isLocked();
    if (auto* animator = _visibleAnimator.Get())
        animator->SetVisible(locked);
    if (_pauseGame)
        UI::GamePause::EnablePause(locked);
}

} // namespace UI::Dialogs
