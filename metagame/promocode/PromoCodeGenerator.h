#pragma once

#include "metagame/promocode/IPromoGenerator.h"

#include <span>
#include <string>
#include <vector>

namespace Metagame::PromoCode {

class IPromoSource;

// Makes codes and their check words. A code is one word of each column in column order, written without
// separators: a drawn word of every column but the last, then the check word, which a keyed digest (HMAC-SHA256
// under the key) of the drawn words picks from the last column's list. Only someone holding the key can make a
// code that validates, so strings of list words do not.
class PromoCodeGenerator final : public IPromoGenerator {
public:
    // The columns stay owned by the caller and must outlive the generator.
    PromoCodeGenerator(std::vector<IPromoSource*> sources, std::string key);

    std::string GeneratePromo() override;
    // The check word for the words of every column but the last; empty while the last column is empty.
    std::string CheckWord(std::span<const std::string> words) const;

private:
    std::vector<IPromoSource*> _sources;
    std::string _key;
};

} // namespace Metagame::PromoCode
