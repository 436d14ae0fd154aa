#pragma once

#include "metagame/promocode/IPromoSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::PromoCode {

class IPromoResolver;
class PromoFeatureModel;

// One column of words over the player's used words. Drawing takes the column's words that no code of this player
// used yet; once none remain, the used words of every column are forgotten and drawing starts over. A word is
// valid when the column lists it at all, so a code made by another player, from another stock, validates.
class PromoSourceWords final : public IPromoSource {
public:
    PromoSourceWords(const IPromoResolver& resolver, PromoFeatureModel& model);

    // A uniform pick from the words still in stock (the shared random generator), kept among the used words and
    // saved. An empty column gives the empty word and changes nothing.
    std::string GetNextWord() override;
    bool IsValid(std::string_view word) const override;
    const std::vector<std::string>& AllWords() const override { return _allWords; }
    // The words still in stock, in column order.
    const std::vector<std::string>& words() const { return _words; }

private:
    void TakeStock();

    PromoFeatureModel& _model;
    std::vector<std::string> _allWords;
    std::vector<std::string> _words;
};

} // namespace Metagame::PromoCode
