#pragma once

#include <cstdint>
#include <string_view>

namespace Data {

// What an advert is watched for; its name is sent as the adverts' "ItemType" parameter.
enum class AdvertisingType : std::int32_t {
    GoldBonus = 0,
    RevertSpenItemsOnDeath = 1,
    AdsQuest = 2,
    AdsSpeedUpChest = 3,
    AdsOffer = 4,
};

constexpr std::string_view ToString(AdvertisingType type) {
    switch (type) {
    case AdvertisingType::GoldBonus:
        return "GoldBonus";
    case AdvertisingType::RevertSpenItemsOnDeath:
        return "RevertSpenItemsOnDeath";
    case AdvertisingType::AdsQuest:
        return "AdsQuest";
    case AdvertisingType::AdsSpeedUpChest:
        return "AdsSpeedUpChest";
    case AdvertisingType::AdsOffer:
        return "AdsOffer";
    }
    return "Unknown";
}

} // namespace Data
