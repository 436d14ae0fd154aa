#pragma once

#include "services/users/HalvoUserModel.h"

#include "core/time/ITimeSaveStore.h"
#include "core/time/UserTimeSave.h"

namespace Halvo::Users::UserSaves {

// The UserTimeSave record in its user file ("UserTimeSave" unless named otherwise), as the game clock's store.
// Every save stamps the time first, also one that comes through the user-file set rather than through
// Core::TimeUtils::UserTimeSaveConfig.
class UserTimeSaveStore final : public HalvoUserModel<Core::TimeUtils::UserTimeSave>,
                                public Core::TimeUtils::ITimeSaveStore {
public:
    using HalvoUserModel::HalvoUserModel;

    Core::TimeUtils::UserTimeSave& data() override { return HalvoUserModel::data(); }
    const Core::TimeUtils::UserTimeSave& data() const override { return HalvoUserModel::data(); }
    bool Save() override { return HalvoUserModel::Save(); }

protected:
    void BeforeSave() override;
};

} // namespace Halvo::Users::UserSaves

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Halvo::Core::TimeUtils::UserTimeSave)
