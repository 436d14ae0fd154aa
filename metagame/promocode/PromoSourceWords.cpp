/*
 * Deals words from one column without returning them to the stock. The constructor and a draw from
 * an empty stock both go through TakeStock, which leaves out the words on the shared used list; a
 * draw then moves one word from the stock to that list.
 */
#include "metagame/promocode/PromoSourceWords.h"

#include "metagame/promocode/IPromoResolver.h"
#include "metagame/promocode/PromoFeatureModel.h"

#include "platform/runtime/Random.h"

#include <algorithm>

namespace Metagame::PromoCode {

PromoSourceWords::PromoSourceWords(const IPromoResolver& resolver, PromoFeatureModel& model)
    : _model(model)
    , _allWords(resolver.ResolveWords()) {
    TakeStock();
}

void PromoSourceWords::TakeStock() {
    const std::vector<std::string>& used = _model.UsedWords();
    _words.clear();
    for (const std::string& word : _allWords)
        if (std::find(used.begin(), used.end(), word) == used.end())
            _words.push_back(word);
    // The second test keeps a column without words from wiping the list the columns share. Other
    // columns keep their present stock after a wipe and see the freed words at their next
    // TakeStock.
    if (_words.empty() && !_allWords.empty()) {
        _model.ClearUsedWords();
        _words = _allWords;
    }
}

std::string PromoSourceWords::GetNextWord() {
    if (_words.empty())
        TakeStock();
    if (_words.empty())
        return {};
    const int index = Runtime::Random::Shared().Range(0, static_cast<int>(_words.size()));
    std::string word = _words[static_cast<std::size_t>(index)];
    _words.erase(_words.begin() + index);
    _model.AddUsedWords(word);
    return word;
}

bool PromoSourceWords::IsValid(std::string_view word) const {
    return std::find(_allWords.begin(), _allWords.end(), word) != _allWords.end();
}

} // namespace Metagame::PromoCode
