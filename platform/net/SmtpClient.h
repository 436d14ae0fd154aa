#pragma once

#include "platform/net/MailMessage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Net {

enum class SmtpSecurity {
    None,        // plain text; for local servers only
    StartTls,    // STARTTLS is required: a server that does not offer it fails the send before AUTH
    ImplicitTls, // TLS from the first byte (smtps)
};

struct SmtpSettings {
    std::string host;
    int port = 587;
    SmtpSecurity security = SmtpSecurity::StartTls;
    std::string username; // empty: no AUTH
    std::string password;
    // Certificates are always verified; this adds a CA bundle file (empty: the system's).
    std::string caFile;
    // Whole-send time-out in seconds.
    int timeoutSeconds = 60;
};

// Sends mail on the network worker. Send is called on the frame thread and its callback runs there, from a drain of
// Engine::MainThreadContext::Main(), also when the message is refused before sending. Failures are logged once,
// without the password. Destroying the client aborts its running sends and drops their callbacks.
class SmtpClient {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    explicit SmtpClient(SmtpSettings settings);
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    void Send(const MailMessage& message, Callback callback);

private:
    struct Transfer;

    void Fail(const std::string& error, Callback callback);

    SmtpSettings _settings;
    // Tells posted completions whether the client still exists.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<std::weak_ptr<Transfer>> _sends;
};

} // namespace Engine::Net
