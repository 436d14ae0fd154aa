#pragma once

#include "data/saves/SaveLoadData.h"

#include "services/users/HalvoUserModel.h"

#include "platform/runtime/JsonForms.h"

#include <string>
#include <string_view>

// The saved state's JSON forms and its user file are compiled once, in UserSaveConfig.cpp, rather than in every unit
// that loads, saves or compares it.
HALVO_JSON_EXTERN(Data::SaveLoadData)
extern template class Halvo::Users::HalvoUserModel<Data::SaveLoadData>;

namespace Data {

// The user file of the saved state. Every write first drops the inventory's empty entries, stamps the save time
// and reports "save_game"; every successful read reports "load_game".
class UserSaveConfig : public Halvo::Users::HalvoUserModel<SaveLoadData> {
public:
    UserSaveConfig() = default;
    explicit UserSaveConfig(std::string fileName)
        : HalvoUserModel(SaveLoadData(), std::move(fileName)) {}

    // Reports `event` for the state: "ItemType" (when given), "ItemCount" = its item entries, "PlayTime" = its save
    // time's tick count.
    static void ReportState(std::string_view event, std::string_view itemType, const SaveLoadData& state);

protected:
    void BeforeSave() override;
    void AfterLoad() override;
};

} // namespace Data
