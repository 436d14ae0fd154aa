#pragma once

#include "services/support/FeedbackConfigBase.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"
#include "services/users/UserFilesConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Data {

// Reports every failed user-file operation of the run to analytics, and mails the first few (with a dump of all
// user files) to the support mailbox, one mail at a time; failures that arrive while a mail is out wait in a
// queue that the frame drains.
class HalvoUserModelEventsReporter : public Engine::Component {
public:
    using HalvoUserModelExceptionArgs = Halvo::Users::HalvoUserModelExceptionArgs;

    // Set by the scene's data.
    struct Config {
        // The save-exception mailer: the SMTP sender in the game; its Send uses the arguments' mail as reply address.
        Engine::ObjectRef<Halvo::Support::FeedbackConfigBase> feedback;
        std::weak_ptr<const Halvo::Users::UserFilesConfig> userFiles;
        std::int32_t mailsLimit = 10;
    };

    // The reply address of the mails.
    static constexpr const char* ReplyAddress = "noreply@halvo.games";
    static constexpr const char* Subject = "automatic exception message";

    ~HalvoUserModelEventsReporter() override { *_alive = false; }

    void SetConfig(Config config) { _config = std::move(config); }

    std::int32_t mailsCount() const { return _mailsCount; }
    bool isSending() const { return _isSending; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnException(const HalvoUserModelExceptionArgs& e);
    Engine::Task<> Send(HalvoUserModelExceptionArgs e);

    Config _config;
    std::deque<HalvoUserModelExceptionArgs> _exceptions;
    bool _isSending = false;
    std::int32_t _mailsCount = 0;
    Runtime::ScopedSubscription _subscription;
    // Outlives the component's send in flight: a send that ends after the component is gone touches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Data
