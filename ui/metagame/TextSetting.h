/*
 * Ties one text-setting id to two localisation terms, which stay plain strings inside the record
 * and are wrapped in a LocalizedString each time they are asked for.
 */
#pragma once

#include "ui/metagame/LocalizedString.h"

#include "data/global/MetagameTextSettingType.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace UI::Metagame {

// The title and text terms of one text-setting popup.
class TextSetting {
public:
    // Leaves the id at OpenChest and both terms empty, so an entry that was never filled in cannot
    // be told from a real OpenChest one by its id alone.
    TextSetting() = default;
    TextSetting(MetagameTextSettingType id, std::string locTitle, std::string locText)
        : _id(id)
        , _locTitle(std::move(locTitle))
        , _locText(std::move(locText)) {}

    MetagameTextSettingType ID() const { return _id; }
    LocalizedString LocTitle() const { return {_locTitle}; }
    LocalizedString LocText() const { return {_locText}; }

    HALVO_FIELDS(TextSetting, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_locTitle, "_locTitle"),
                 HALVO_FIELD(_locText, "_locText"))

private:
    MetagameTextSettingType _id = MetagameTextSettingType::OpenChest;
    std::string _locTitle;
    std::string _locText;
};

} // namespace UI::Metagame
