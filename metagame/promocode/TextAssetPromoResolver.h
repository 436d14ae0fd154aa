#pragma once

#include "metagame/promocode/IPromoResolver.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Metagame::PromoCode {

// One column of the words text: the field at the column's index of each line, in line order, duplicates kept.
// An empty line (the one after a trailing line break) is skipped. A line with too few fields empties the whole
// column, logged: a half column would change which words a code may use.
class TextAssetPromoResolver final : public IPromoResolver {
public:
    TextAssetPromoResolver(std::string text, std::size_t index);

    std::vector<std::string> ResolveWords() const override;

private:
    std::string _text;
    std::size_t _index;
};

} // namespace Metagame::PromoCode
