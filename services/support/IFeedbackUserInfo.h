#pragma once

#include <string>

namespace Halvo::Support {

// The signed-in user's stored record (e-mail and cloud user id), a user model of the cloud service.
class IFeedbackUserInfo {
public:
    virtual ~IFeedbackUserInfo() = default;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    virtual std::string userMail() const = 0;
    virtual void SetUserMail(std::string mail) = 0;
    // Empty when signed out.
    virtual std::string userId() const = 0;
};

} // namespace Halvo::Support
