#pragma once

#include "platform/runtime/Bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Net {

struct MailAttachment {
    std::string name; // the file name the recipient sees
    Runtime::Bytes data;
};

// A plain-text mail. Texts are UTF-8; addresses are bare ("user@example.org"). A header value holding CR or LF
// makes the send fail before anything goes out.
struct MailMessage {
    std::string from;
    std::vector<std::string> to; // one or more
    std::string replyTo;         // empty: no Reply-To header
    std::string subject;
    std::string body;
    std::optional<MailAttachment> attachment;
};

} // namespace Engine::Net
