#pragma once

#include <string_view>

namespace Data {

// Names the sheet column that fills a row field, where it differs from the field's stored name. A row lists its
// marks beside its HALVO_FIELDS, by stored name:
//
//     static constexpr auto HalvoColumnNames() {
//         return std::array{Data::ColumnNameMark{"_offerId", Data::ColumnNameAttribute("OfferId")}};
//     }
//
// A derived row that lists marks of its own lists its base's again: the derived list hides the base's.
class ColumnNameAttribute {
public:
    constexpr explicit ColumnNameAttribute(std::string_view columnName)
        : _columnName(columnName) {}

    constexpr std::string_view columnName() const { return _columnName; }

private:
    std::string_view _columnName;
};

// One mark: the stored name of the field and the column that fills it.
struct ColumnNameMark {
    std::string_view field;
    ColumnNameAttribute attribute;
};

template <class T>
concept HasColumnNames = requires {
    {T::HalvoColumnNames()};
};

} // namespace Data
