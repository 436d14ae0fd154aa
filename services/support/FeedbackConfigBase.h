#pragma once

#include "services/support/FeedbackArgs.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/Task.h"

namespace Halvo::Support {

// A way of delivering support messages, chosen by data (mail, the support desk).
class FeedbackConfigBase : public Engine::DataAsset {
public:
    // True when the message was accepted. Senders log their own failures and answer false; the arguments are
    // taken by value because the send outlives the caller's frame.
    virtual Engine::Task<bool> Send(FeedbackArgs args) = 0;
};

} // namespace Halvo::Support
