/*
 * Turns each failure announced by the user-model exception handler into an analytics event and,
 * while the limit allows, a support mail. Awake subscribes; OnException then reports, counts and
 * either starts Send or queues a copy, and Update starts the next queued mail. The three share
 * _isSending as their gate.
 */
#include "data/saves/HalvoUserModelEventsReporter.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/support/FeedbackArgs.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace Data {

void HalvoUserModelEventsReporter::Awake() {
    _mailsCount = 0;
    _subscription = Halvo::Users::HalvoUserModelExceptionsHandler::exception.SubscribeScoped(
        Runtime::Delegate<void(const HalvoUserModelExceptionArgs&)>::Bind(this,
                                                                          &HalvoUserModelEventsReporter::OnException));
}

void HalvoUserModelEventsReporter::Update() {
    if (!_isSending && !_exceptions.empty()) {
        HalvoUserModelExceptionArgs next = std::move(_exceptions.front());
        _exceptions.pop_front();
        Engine::Forget(Send(std::move(next)));
    }
}

void HalvoUserModelEventsReporter::OnException(const HalvoUserModelExceptionArgs& e) {
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::HalvoUserModelException))
        ->AddParam(TarvexAnalytics::ExceptionParam, e.FormatMessage());
    // The count rises when a mail is accepted, not when it is delivered, so queued and failed
    // mails use up the limit too. With a limit of 10, the eleventh failure reaches analytics only.
    if (_mailsCount >= _mailsLimit) {
        return;
    }
    ++_mailsCount;
    if (_isSending) {
        _exceptions.push_back(e);
    } else {
        Engine::Forget(Send(e));
    }
}

// Takes its argument by value, since the coroutine can outlive the caller's object.
Engine::Task<> HalvoUserModelEventsReporter::Send(HalvoUserModelExceptionArgs e) {
    _isSending = true;
    const std::shared_ptr<bool> alive = _alive;
    const Engine::ObjectRef<Halvo::Support::FeedbackConfigBase> feedback = _feedback;
    if (!feedback || _userFiles.files.empty()) {
        Runtime::Log::Error("HalvoUserModelEventsReporter: no mailer or user files set; the failure is not mailed");
        // Opens the gate again, or the queue would never drain.
        _isSending = false;
        co_return;
    }
    // A dump that can't be made whole is still sent with what it holds.
    Halvo::Users::DumpFileAttachment attachment = _userFiles.CreateDumpAttachment().partial();
    Halvo::Support::FeedbackArgs args(ReplyAddress, Subject, e.FormatMessage(), Engine::Application::version(), {},
                                      std::move(attachment));
    Engine::Task<bool> sending = feedback->Send(std::move(args));
    try {
        co_await sending;
    } catch (const std::exception& error) {
        Runtime::Log::Error(std::string("HalvoUserModelEventsReporter: the mail failed: ") + error.what());
    }
    // The component may have been destroyed during the await, so no member is touched before this
    // check.
    if (*alive) {
        _isSending = false;
    }
}

} // namespace Data
