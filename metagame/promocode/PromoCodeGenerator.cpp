/*
 * Builds a promo code by drawing a word from each column but the last, then closing the code with
 * a check word chosen by a keyed digest of the drawn words. GeneratePromo uses up stock in its
 * sources, while CheckWord only reads the last column, so the check word can be worked out again
 * from the other words.
 */
#include "metagame/promocode/PromoCodeGenerator.h"

#include "metagame/promocode/IPromoSource.h"

#include "platform/runtime/HmacSha256.h"

#include <cstdint>

namespace Metagame::PromoCode {

PromoCodeGenerator::PromoCodeGenerator(std::vector<IPromoSource*> sources, std::string key)
    : _sources(std::move(sources))
    , _key(std::move(key)) {}

std::string PromoCodeGenerator::GeneratePromo() {
    if (_sources.empty())
        return {};
    std::vector<std::string> words;
    for (std::size_t column = 0; column + 1 < _sources.size(); ++column)
        words.push_back(_sources[column]->GetNextWord());
    std::string code;
    for (const std::string& word : words)
        code += word;
    return code + CheckWord(words);
}

std::string PromoCodeGenerator::CheckWord(std::span<const std::string> words) const {
    if (_sources.empty())
        return {};
    const std::vector<std::string>& last = _sources.back()->AllWords();
    if (last.empty())
        return {};
    // Words hold no ",": joined with it, different word lists never give the same message.
    std::string message;
    for (std::size_t i = 0; i < words.size(); ++i)
        message += (i ? "," : "") + words[i];
    const Runtime::Bytes digest = Runtime::HmacSha256(_key, message);
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | digest[i];
    // The list's length and order decide the pick: with 10 words, a value of 23 gives index 3.
    // Adding or reordering words therefore changes the check word expected for codes already
    // handed out.
    return last[static_cast<std::size_t>(value % last.size())];
}

} // namespace Metagame::PromoCode
