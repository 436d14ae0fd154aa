#include "services/support/FeedbackSmtpConfig.h"

#include "services/support/MailAddress.h"
#include "services/support/SmtpPassword.h"

#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <utility>

namespace Halvo::Support {

namespace {

// A subject is a header line: the player's line breaks would make the mail refused.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

FeedbackSmtpConfig::FeedbackSmtpConfig(std::string fromAddress, std::string toAddress, std::string smtpServer, int port)
    : _fromAddress(std::move(fromAddress))
    , _toAddress(std::move(toAddress))
    , _smtpServer(std::move(smtpServer))
    , _port(port) {}

Engine::Task<bool> FeedbackSmtpConfig::Send(FeedbackArgs args) {
    return Send(args.mail(), args.subject(), args.body(), args.attachment());
}

Engine::Net::MailMessage FeedbackSmtpConfig::MakeMail(const std::string& replyAddress, const std::string& subject,
                                                      std::string body, Users::DumpFileAttachment attachment) const {
    Engine::Net::MailMessage mail;
    mail.from = _fromAddress;
    mail.to = {_toAddress};
    if (!replyAddress.empty()) {
        if (MailAddress::IsValid(replyAddress))
            mail.replyTo = replyAddress;
        else
            Runtime::Log::Warning("FeedbackSmtpConfig: the reply address is not a valid address; mailing without it");
    }
    mail.subject = OneLine(subject);
    mail.body = std::move(body);
    mail.attachment = Engine::Net::MailAttachment{std::move(attachment.dumpName), std::move(attachment.dumpFile)};
    return mail;
}

Engine::Task<bool> FeedbackSmtpConfig::Send(std::string replyAddress, std::string subject, std::string body,
                                            Users::DumpFileAttachment attachment) {
    try {
        std::optional<std::string> password = SmtpPassword::Read();
        if (!password) {
            Runtime::Log::Error("FeedbackSmtpConfig: no mail account password; set " +
                                std::string(SmtpPassword::EnvironmentVariable) + " or write " +
                                SmtpPassword::SettingsFile().string());
            co_return false;
        }
        Engine::Net::SmtpSettings settings;
        settings.host = _smtpServer;
        settings.port = _port;
        settings.security = _security;
        settings.username = _fromAddress;
        settings.password = std::move(*password);
        Engine::Net::SmtpClient client(std::move(settings));

        const Engine::TaskCompletionSource<bool> sent;
        // The client logs a failure once itself.
        client.Send(MakeMail(replyAddress, subject, std::move(body), std::move(attachment)),
                    [sent](bool success, const std::string&) { sent.TrySetResult(success); });
        co_return co_await sent.Task();
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
        co_return false;
    }
}

} // namespace Halvo::Support
