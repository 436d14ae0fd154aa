#pragma once

#include "services/support/FeedbackConfigBase.h"

#include "platform/net/SmtpClient.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Support {

// Mails support messages with the save dump attached from one sender account to the support address. The
// account's password is not a field: it comes from SmtpPassword.
class FeedbackSmtpConfig : public FeedbackConfigBase {
public:
    HALVO_FIELDS(FeedbackSmtpConfig, HALVO_FIELD(_fromAddress, "_fromAddress"), HALVO_FIELD(_toAddress, "_toAddress"),
                 HALVO_FIELD(_smtpServer, "_smtpServer"), HALVO_FIELD(_port, "_port"))

    FeedbackSmtpConfig() = default;
    FeedbackSmtpConfig(std::string fromAddress, std::string toAddress, std::string smtpServer, int port = 587);

    // The mail with args.mail as reply address.
    Engine::Task<bool> Send(FeedbackArgs args) override;
    // True when the server took the mail. The reply address becomes Reply-To only when it is a valid address
    // (MailAddress::IsValid); otherwise the mail goes without one. Never throws: failures are logged, false.
    Engine::Task<bool> Send(std::string replyAddress, std::string subject, std::string body,
                            Users::DumpFileAttachment attachment);

    // STARTTLS unless changed; plain text is for local test servers only, so it is no field of the asset.
    void SetSecurity(Engine::Net::SmtpSecurity security) { _security = security; }

    const std::string& fromAddress() const { return _fromAddress; }
    const std::string& toAddress() const { return _toAddress; }
    const std::string& smtpServer() const { return _smtpServer; }
    int port() const { return _port; }

private:
    Engine::Net::MailMessage MakeMail(const std::string& replyAddress, const std::string& subject, std::string body,
                                      Users::DumpFileAttachment attachment) const;

    std::string _fromAddress;
    std::string _toAddress;
    std::string _smtpServer;
    int _port = 587;
    Engine::Net::SmtpSecurity _security = Engine::Net::SmtpSecurity::StartTls;
};

} // namespace Halvo::Support
