/*
 * Refuses a null sign-in record at construction, because the other methods use the pointer without
 * checking it.
 */
#include "services/cloud/FeedbackUserInfo.h"

#include <stdexcept>

namespace Halvo::Cloud {

FeedbackUserInfo::FeedbackUserInfo(std::shared_ptr<UserCloudConfig> userCloud)
    : _userCloud(std::move(userCloud)) {
    if (!_userCloud)
        throw std::invalid_argument("FeedbackUserInfo: pass the game's UserCloudConfig, not null");
}

} // namespace Halvo::Cloud
