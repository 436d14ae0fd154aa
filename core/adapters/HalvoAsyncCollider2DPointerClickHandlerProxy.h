#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

#include <vector>

namespace Halvo::Core::Asyncs {

// Receives the pointer clicks the event system reports for its object (a 2D collider's object) and completes
// every pending wait with each one. Enabled only while a wait is pending, so an idle proxy gets no clicks.
class HalvoAsyncCollider2DPointerClickHandlerProxy final : public Engine::Component,
                                                           public ::Engine::UI::IPointerClickHandler {
public:
    // A wait for the next click; enables the proxy.
    Promise<> AddPromise();

    void OnPointerClick(::Engine::UI::PointerEventData& data) override;

private:
    std::vector<PromiseCompletionSource<>> _promiseSources;
    std::vector<PromiseCompletionSource<>> _completePromises;
};

} // namespace Halvo::Core::Asyncs
