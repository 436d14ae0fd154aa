/*
 * Declares a component that refers to an address check, set in code or through its field list, and
 * launches it from its start hook.
 */
#pragma once

#include "data/startup/CheckUrlAnalytics.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Data {

// Runs its address check once, when it starts.
class CheckUrlAnalyticsRunner : public Engine::Component {
public:
    void SetCheckUrl(CheckUrlAnalytics* check) { _checkUrl = check; }

    HALVO_FIELDS(CheckUrlAnalyticsRunner, HALVO_FIELD(_checkUrl, "_checkUrl"))

protected:
    void Start() override;

private:
    // Has to be set before Start, which reads it once.
    Engine::ObjectRef<CheckUrlAnalytics> _checkUrl;
};

} // namespace Data
