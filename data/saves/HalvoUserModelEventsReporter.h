#pragma once

#include "services/support/FeedbackConfigBase.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"
#include "services/users/UserFilesConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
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

    // The reply address of the mails.
    static constexpr const char* ReplyAddress = "noreply@halvo.games";
    static constexpr const char* Subject = "automatic exception message";

    HALVO_FIELDS(HalvoUserModelEventsReporter, HALVO_FIELD(_feedback, "_feedback"),
                 HALVO_FIELD(_userFiles, "_userFiles"), HALVO_FIELD(_mailsLimit, "_mailsLimit"))

    ~HalvoUserModelEventsReporter() override { *_alive = false; }

    // For set-up in code (tests, tools); a scene sets the same through the fields.
    void SetFeedback(Halvo::Support::FeedbackConfigBase* feedback) { _feedback = feedback; }
    void SetUserFiles(Halvo::Users::UserFilesConfig userFiles) { _userFiles = std::move(userFiles); }
    void SetMailsLimit(std::int32_t mailsLimit) { _mailsLimit = mailsLimit; }

    Halvo::Support::FeedbackConfigBase* feedback() const { return _feedback.Get(); }
    const Halvo::Users::UserFilesConfig& userFiles() const { return _userFiles; }
    std::int32_t mailsLimit() const { return _mailsLimit; }
    std::int32_t mailsCount() const { return _mailsCount; }
    bool isSending() const { return _isSending; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnException(const HalvoUserModelExceptionArgs& e);
    Engine::Task<> Send(HalvoUserModelExceptionArgs e);

    // The save-exception mailer: the SMTP sender in the game; its Send uses the arguments' mail as reply address.
    Engine::ObjectRef<Halvo::Support::FeedbackConfigBase> _feedback;
    // The user files the dump attached to each mail holds.
    Halvo::Users::UserFilesConfig _userFiles;
    std::int32_t _mailsLimit = 10;
    std::deque<HalvoUserModelExceptionArgs> _exceptions;
    bool _isSending = false;
    std::int32_t _mailsCount = 0;
    Runtime::ScopedSubscription _subscription;
    // Outlives the component's send in flight: a send that ends after the component is gone touches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Data
