#pragma once

#include "services/cloud/UserCloudConfig.h"

#include "services/support/IFeedbackUserInfo.h"

#include <memory>
#include <string>

namespace Halvo::Cloud {

// The support form's view of the cloud sign-in record: the stored e-mail and the signed-in user id.
class FeedbackUserInfo final : public Support::IFeedbackUserInfo {
public:
    // The model is shared with the cloud controller; a null one is a programming error and throws.
    explicit FeedbackUserInfo(std::shared_ptr<UserCloudConfig> userCloud);

    bool Load() override { return _userCloud->Load(); }
    bool Save() override { return _userCloud->Save(); }
    std::string userMail() const override { return _userCloud->data().userMail; }
    void SetUserMail(std::string mail) override { _userCloud->data().userMail = std::move(mail); }
    std::string userId() const override { return _userCloud->userId(); }

private:
    std::shared_ptr<UserCloudConfig> _userCloud;
};

} // namespace Halvo::Cloud
