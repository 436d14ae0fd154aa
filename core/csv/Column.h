#pragma once

#include "core/csv/ConvertFieldValue.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace CSV {

// One sheet column of the row type T: its header name and the member it fills.
template <class T> class Column {
public:
    virtual ~Column() = default;
    virtual const std::string& columnName() const = 0;
    virtual std::type_index columnType() const = 0;
    // Converts the cell to the member's type and stores it; a cell that gives no value leaves the member as it was.
    virtual void SetValue(T& instance, std::string_view value) const = 0;
};

// A column over one record field (HALVO_FIELD); `Owner` is T or a record T derives from.
template <class T, class Owner, class Member> class ColumnField final : public Column<T> {
public:
    ColumnField(std::string_view name, Member Owner::*fieldInfo)
        : _name(name)
        , _fieldInfo(fieldInfo) {}

    const std::string& columnName() const override { return _name; }
    std::type_index columnType() const override { return typeid(Member); }
    void SetValue(T& instance, std::string_view value) const override {
        if (auto converted = ConvertFieldValue<Member>(value))
            instance.*_fieldInfo = std::move(*converted);
    }

private:
    std::string _name;
    Member Owner::*_fieldInfo;
};

} // namespace CSV
