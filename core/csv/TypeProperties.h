#pragma once

#include "core/csv/Column.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace CSV {

// The columns of a row type: one per HALVO_FIELD of the record, named by the field's stored name, in order.
template <Runtime::IsRecord T> class TypeProperties {
public:
    TypeProperties() {
        std::apply([this](const auto&... field) { (_properties.push_back(MakeColumn(field)), ...); }, T::HalvoFields());
    }

    // The first column of exactly that name, or null.
    const Column<T>* Find(std::string_view columnName) const {
        for (const auto& column : _properties)
            if (column->columnName() == columnName)
                return column.get();
        return nullptr;
    }

private:
    template <class Owner, class Member>
    static std::unique_ptr<Column<T>> MakeColumn(const Runtime::Field<Owner, Member>& field) {
        return std::make_unique<ColumnField<T, Owner, Member>>(field.name, field.member);
    }

    std::vector<std::unique_ptr<Column<T>>> _properties;
};

} // namespace CSV
