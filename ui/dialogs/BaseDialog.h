#pragma once

#include "core/adapters/VisibleAnimator.h"
#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Delegate.h"
#include "platform/ui/Button.h"

#include <utility>
#include <vector>

namespace UI::Dialogs {

// An awaitable dialog: BaseDialog<Result> is shown with ShowDialog(), BaseDialog<Args, Result> with
// ShowDialog(args). The result is what Close(result) is given. It shows and hides through the VisibleAnimator on its
// own object, looked up at each use.
template <class... T> class BaseDialog;

template <class TResult> class BaseDialog<TResult> : public Engine::Component {
public:
    using Result = TResult;

    Halvo::Core::Asyncs::Promise<TResult> ShowDialog() { return Open(); }

    // Hides the dialog and completes the show in progress, if any, with `result`.
    void Close(TResult result) {
        if (auto* animator = visibleAnimator())
            animator->SetVisible(false);
        Halvo::Core::Asyncs::PromiseCompletionSource<TResult>::SafeCompleteAndNull(_completionSource,
                                                                                   std::move(result));
    }

    bool isPending() const { return static_cast<bool>(_completionSource); }

protected:
    Halvo::Core::VisibleAnimator* visibleAnimator() const {
        return sceneObject().template GetComponent<Halvo::Core::VisibleAnimator>();
    }

    // A caller still waiting gets the none result, so that no awaiter is left waiting for ever.
    void CompletePending() {
        Halvo::Core::Asyncs::PromiseCompletionSource<TResult>::SafeCompleteAndNull(_completionSource, TResult{});
    }

    // Completes a show still pending (also one its resumed caller started), then starts a new one.
    Halvo::Core::Asyncs::Promise<TResult> Open() {
        CompletePending();
        Halvo::Core::Asyncs::PromiseCompletionSource<TResult> source;
        _completionSource = source;
        if (auto* animator = visibleAnimator())
            animator->SetVisible(true);
        return source.promise();
    }

    // Makes the button close the dialog with `result`; a missing button is left unbound.
    void Bind(const Engine::ObjectRef<Engine::UI::Button>& button, TResult result) {
        auto* live = button.Get();
        if (!live)
            return;
        Runtime::Delegate<void()> listener = [this, result] { Close(result); };
        live->onClick().AddListener(listener);
        _bound.push_back({button, std::move(listener)});
    }

    void OnDestroy() override {
        for (auto& [button, listener] : _bound)
            if (auto* live = button.Get())
                live->onClick().RemoveListener(listener);
        _bound.clear();
        CompletePending();
    }

    Halvo::Core::Asyncs::PromiseCompletionSource<TResult> _completionSource = nullptr;

private:
    struct BoundButton {
        Engine::ObjectRef<Engine::UI::Button> button;
        Runtime::Delegate<void()> listener;
    };
    std::vector<BoundButton> _bound;
};

template <class TArgs, class TResult> class BaseDialog<TArgs, TResult> : public BaseDialog<TResult> {
public:
    using Args = TArgs;

    // OnShow sees the argument before the dialog shows.
    Halvo::Core::Asyncs::Promise<TResult> ShowDialog(TArgs args) {
        this->CompletePending();
        OnShow(args);
        return this->Open();
    }

protected:
    virtual void OnShow(const TArgs& /*args*/) {}
};

} // namespace UI::Dialogs
