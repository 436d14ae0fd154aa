#include "services/users/UserTimeSaveStore.h"

#include "core/time/UserTimeSaveConfig.h"

#include "platform/runtime/Json.h"

HALVO_JSON_INSTANTIATE(Halvo::Core::TimeUtils::UserTimeSave)

namespace Halvo::Users::UserSaves {

void UserTimeSaveStore::BeforeSave() {
    Core::TimeUtils::UserTimeSaveConfig(*this).BeforeSave();
}

} // namespace Halvo::Users::UserSaves
