#pragma once

#include "services/users/DumpModel.h"

#include <string>
#include <utility>

namespace Halvo::Support {

// One message for support, as the sender gets it; read-only once made.
class FeedbackArgs {
public:
    FeedbackArgs(std::string mail, std::string subject, std::string body, std::string fullVersionName,
                 std::string userId, Users::DumpFileAttachment attachment)
        : _mail(std::move(mail))
        , _subject(std::move(subject))
        , _body(std::move(body))
        , _fullVersionName(std::move(fullVersionName))
        , _userId(std::move(userId))
        , _attachment(std::move(attachment)) {}

    // The player's e-mail address as typed (may be empty or malformed: senders check it).
    const std::string& mail() const { return _mail; }
    const std::string& subject() const { return _subject; }
    const std::string& body() const { return _body; }
    const std::string& fullVersionName() const { return _fullVersionName; }
    // The identifiers the desk should see: analytics id, ";", signed-in user id.
    const std::string& userId() const { return _userId; }
    const Users::DumpFileAttachment& attachment() const { return _attachment; }

private:
    std::string _mail;
    std::string _subject;
    std::string _body;
    std::string _fullVersionName;
    std::string _userId;
    Users::DumpFileAttachment _attachment;
};

} // namespace Halvo::Support
