#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Metagame::PromoCode {

// The promo codes' settings. The words text holds one line per row of words, one word per column separated by
// ","; a code is one word of each column, its last word the check word that the others and CheckKey decide.
class PromoCodeConfig final : public Engine::DataAsset {
public:
    static constexpr std::string_view resourcePath = "PromoCode/PromoCodeConfig";

    const Engine::TextAsset* WordsSource() const { return _wordsSource.Get(); }
    std::int32_t WordsCount() const { return _wordsCount; }
    std::int32_t DailyPromoCodeEnter() const { return _dailyPromoCodeEnter; }
    std::int32_t MaxBuildingLevel() const { return _maxBuildingLevel; }
    // The key of the check word's digest: codes of installs with the same key validate in each other.
    const std::string& CheckKey() const { return _checkKey; }

    void SetWordsSource(Engine::TextAsset* words) { _wordsSource = words; }
    void SetWordsCount(std::int32_t value) { _wordsCount = value; }
    void SetDailyPromoCodeEnter(std::int32_t value) { _dailyPromoCodeEnter = value; }
    void SetMaxBuildingLevel(std::int32_t value) { _maxBuildingLevel = value; }
    void SetCheckKey(std::string value) { _checkKey = std::move(value); }

    HALVO_FIELDS(PromoCodeConfig, HALVO_FIELD(_wordsSource, "WordsSource"), HALVO_FIELD(_wordsCount, "WordsCount"),
                 HALVO_FIELD(_dailyPromoCodeEnter, "DailyPromoCodeEnter"),
                 HALVO_FIELD(_maxBuildingLevel, "MaxBuildingLevel"), HALVO_FIELD(_checkKey, "CheckKey"))

private:
    Engine::ObjectRef<Engine::TextAsset> _wordsSource;
    std::int32_t _wordsCount = 0;
    std::int32_t _dailyPromoCodeEnter = 0;
    std::int32_t _maxBuildingLevel = 0;
    std::string _checkKey;
};

} // namespace Metagame::PromoCode
