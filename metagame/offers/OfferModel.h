#pragma once

#include "metagame/offers/CreatorType.h"
#include "metagame/offers/OfferCondition.h"
#include "metagame/offers/OfferConfig.h"

#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// A row of the offer table: where an offer shows, how long it lives, how it competes within its category and which
// conditions it needs. Only `specialIcon` changes at run time.
class OfferModel {
public:
    const std::string& id() const { return _id; }
    const std::string& category() const { return _category; }
    const std::string& title() const { return _title; }
    const std::string& icon() const { return _icon; }
    const std::string& prefabName() const { return _prefabName; }
    int weight() const { return _weight; }
    CreatorType creatorType() const { return _creatorType; }
    bool active() const { return _active; }
    bool autoOpen() const { return _autoOpen; }
    bool ForceShowRightSide() const { return _forceToShowRightSide; }
    const std::vector<std::string>& itemsIds() const { return _itemsIds; }
    const OfferConfig& config() const { return _config; }
    const std::vector<OfferCondition>& conditions() const { return _conditions; }
    // Hours; 0 is an untimed offer.
    int durationHours() const { return _duration; }
    Runtime::TimeSpan duration() const { return Runtime::TimeSpan::FromHours(_duration); }

    // Set by the controller for a player-helper offer; shown when `icon` is empty.
    const std::string& specialIcon() const { return _specialIcon; }
    void SetSpecialIcon(std::string icon) { _specialIcon = std::move(icon); }

    // The sheet's text forms. Flags: any non-zero number stores true, false reads 0.
    int activeFlag() const { return _active ? 1 : 0; }
    void SetActiveFlag(int value) { _active = value != 0; }
    int autoOpenFlag() const { return _autoOpen ? 1 : 0; }
    void SetAutoOpenFlag(int value) { _autoOpen = value != 0; }
    // One id a line; on import only each line's key counts, empty lines and keys are skipped.
    std::string itemsIdsString() const;
    void SetItemsIdsString(std::string_view text);
    // The config's key:value lines.
    std::string configString() const;
    void SetConfigString(std::string_view text);
    // One "name:value" condition a line.
    std::string conditionsString() const;
    void SetConditionsString(std::string_view text);

    HALVO_FIELDS(OfferModel, HALVO_FIELD(_active, "_active"), HALVO_FIELD(_autoOpen, "_autoOpen"),
                 HALVO_FIELD(_id, "_id"), HALVO_FIELD(_category, "_category"), HALVO_FIELD(_title, "_title"),
                 HALVO_FIELD(_icon, "_icon"), HALVO_FIELD(_prefabName, "_prefabName"),
                 HALVO_FIELD(_duration, "_duration"), HALVO_FIELD(_weight, "_weight"),
                 HALVO_FIELD(_creatorType, "_creatorType"), HALVO_FIELD(_forceToShowRightSide, "_forceToShowRightSide"),
                 HALVO_FIELD(_itemsIds, "_itemsIds"), HALVO_FIELD(_config, "_config"),
                 HALVO_FIELD(_conditions, "_conditions"))

private:
    bool _active = false;
    bool _autoOpen = false;
    std::string _id;
    std::string _category;
    std::string _title;
    std::string _icon;
    std::string _prefabName;
    int _duration = 0;
    int _weight = 0;
    CreatorType _creatorType = CreatorType::Default;
    bool _forceToShowRightSide = false;
    std::vector<std::string> _itemsIds;
    OfferConfig _config;
    std::vector<OfferCondition> _conditions;
    std::string _specialIcon;
};

} // namespace Metagame::Offers
