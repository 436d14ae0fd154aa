#include "services/users/UserTimeSaveStore.h"

#include "core/time/UserTimeSaveConfig.h"

namespace Halvo::Users::UserSaves {

void UserTimeSaveStore::BeforeSave() {
    Core::TimeUtils::UserTimeSaveConfig(*this).BeforeSave();
}

} // namespace Halvo::Users::UserSaves
