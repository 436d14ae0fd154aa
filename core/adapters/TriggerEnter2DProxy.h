#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"

namespace Halvo::Core::Asyncs {

// Placed on an object with a trigger collider: the next trigger entry of the object, by any collider, completes
// the one pending wait.
class TriggerEnter2DProxy final : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    // Replaces an earlier pending wait, which then never completes.
    Promise<> WaitTriggerAsync();

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

private:
    PromiseCompletionSource<> _promiseCompletionSource = nullptr;
};

} // namespace Halvo::Core::Asyncs
