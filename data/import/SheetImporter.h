#pragma once

#include "data/tables/ColumnNameAttribute.h"
#include "data/tables/TableSheet.h"
#include "data/import/CellValue.h"
#include "data/import/ColumnProperty.h"
#include "data/import/ImportCode.h"
#include "data/import/ImportReport.h"
#include "data/import/MetagameDataColumns.h"
#include "data/import/RowsFile.h"
#include "data/import/RunningTotal.h"
#include "data/import/SheetFile.h"
#include "data/import/TablePath.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/Result.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::Import {

namespace Detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// A list of rows: a vector of records, or one that the asset may hold absent.
template <class M> struct TableRow { using type = void; };
template <Runtime::IsRecord Row> struct TableRow<std::vector<Row>> { using type = Row; };
template <Runtime::IsRecord Row> struct TableRow<std::optional<std::vector<Row>>> { using type = Row; };
template <class M>
concept IsTable = !std::is_void_v<typename TableRow<M>::type>;

// How many steps a table path may take below the asset's field.
inline constexpr int MaxPathSteps = 4;

// One stored field (or column property) of a row and the column that fills it.
template <class Row> struct Binding {
    // Empty for a column property.
    std::string_view field;
    std::string_view column;
    // Unset when no cell holds the field's type.
    std::function<bool(Row&, std::string_view, std::string&)> read;
};

template <class Row, class Owner, class Member> Binding<Row> MakeBinding(const Runtime::Field<Owner, Member>& field) {
    Binding<Row> binding{field.name, field.name, {}};
    if constexpr (IsCellType<Member>)
        binding.read = [member = field.member](Row& row, std::string_view cell, std::string& why) {
            return ReadCell(cell, row.*member, why);
        };
    return binding;
}

// The row's fields by column: the stored name, or the column its mark names; then its column properties, unless a
// field answers to the same column.
template <class Row> std::vector<Binding<Row>> Bindings() {
    std::vector<Binding<Row>> bindings;
    std::apply([&](const auto&... field) { (bindings.push_back(MakeBinding<Row>(field)), ...); }, Row::HalvoFields());
    if constexpr (Data::HasColumnNames<Row>) {
        for (const Data::ColumnNameMark& mark : Row::HalvoColumnNames()) {
            auto found = std::find_if(bindings.begin(), bindings.end(),
                                      [&](const Binding<Row>& binding) { return binding.field == mark.field; });
            if (found == bindings.end())
                throw std::logic_error("column mark on '" + std::string(mark.field) +
                                       "', which is no stored field of the row: mark a field of HALVO_FIELDS");
            found->column = mark.attribute.columnName();
        }
    }
    for (const ColumnProperty<Row>& property : ColumnProperties<Row>::Get()) {
        const bool taken = std::any_of(bindings.begin(), bindings.end(),
                                       [&](const Binding<Row>& binding) { return binding.column == property.column; });
        if (!taken)
            bindings.push_back(
                {{}, property.column, [set = property.set](Row& row, std::string_view cell, std::string&) {
                     set(row, cell);
                     return true;
                 }});
    }
    return bindings;
}

// Messages and warnings of the non-template part.
Runtime::Status<ImportCode> DuplicateColumn(const SheetFile& sheet, std::string_view column);
Runtime::Status<ImportCode> NoCellForm(const SheetFile& sheet, std::string_view column);
Runtime::Status<ImportCode> BadCell(const SheetFile& sheet, int line, std::string_view column, std::string_view cell,
                                    std::string_view why);
Runtime::Status<ImportCode> ExtraCell(const SheetFile& sheet, int line, std::size_t position);
Runtime::Status<ImportCode> TotalTooLarge(const SheetFile& sheet, int line, std::string_view column,
                                          std::int64_t total);
void UnknownColumn(const SheetFile& sheet, std::string_view column, ImportReport& report);
bool IsBlank(std::string_view cell);
[[noreturn]] void PathMismatch(const TablePath& path, std::string_view reason);

// The header position's binding, or null for a column that fills nothing.
template <class Row>
Runtime::Result<std::vector<const Binding<Row>*>, ImportCode>
MapHeaders(const SheetFile& sheet, const std::vector<Binding<Row>>& bindings, ImportReport& report) {
    std::vector<const Binding<Row>*> mapping(sheet.headers().size(), nullptr);
    for (std::size_t i = 0; i < mapping.size(); ++i) {
        const std::string& header = sheet.headers()[i];
        if (header.empty())
            continue;
        const auto found = std::find_if(bindings.begin(), bindings.end(),
                                        [&](const Binding<Row>& binding) { return binding.column == header; });
        if (found == bindings.end()) {
            UnknownColumn(sheet, header, report);
            continue;
        }
        if (!found->read)
            return Runtime::Result<std::vector<const Binding<Row>*>, ImportCode>::FailureOf(NoCellForm(sheet, header));
        if (std::find(mapping.begin(), mapping.end(), &*found) != mapping.end())
            return Runtime::Result<std::vector<const Binding<Row>*>, ImportCode>::FailureOf(
                DuplicateColumn(sheet, header));
        mapping[i] = &*found;
    }
    return mapping;
}

template <class Row>
Runtime::Result<std::vector<Row>, ImportCode> ReadRows(const SheetFile& sheet, ImportReport& report) {
    using Rows = Runtime::Result<std::vector<Row>, ImportCode>;
    const std::vector<Binding<Row>> bindings = Bindings<Row>();
    auto mapped = MapHeaders(sheet, bindings, report);
    if (!mapped.Ok())
        return Rows::FailureOf(mapped);
    const std::vector<const Binding<Row>*>& mapping = mapped.value();
    std::vector<Row> rows;
    rows.reserve(sheet.records().size());
    // By key, 64-bit: a sum of 32-bit amounts over fewer than 2^32 rows can't wrap.
    std::map<std::int64_t, std::int64_t> totals;
    for (const SheetFile::Record& record : sheet.records()) {
        Row row{};
        for (std::size_t i = 0; i < record.cells.size(); ++i) {
            const std::string& cell = record.cells[i];
            if (i >= mapping.size()) {
                if (!IsBlank(cell))
                    return Rows::FailureOf(ExtraCell(sheet, record.line, i));
                continue;
            }
            std::string why;
            if (mapping[i] && !mapping[i]->read(row, cell, why))
                return Rows::FailureOf(BadCell(sheet, record.line, mapping[i]->column, cell, why));
        }
        if constexpr (RunningTotal<Row>::Kept) {
            std::int64_t& total = totals[RunningTotal<Row>::Key(row)];
            total += RunningTotal<Row>::Amount(row);
            if (!std::in_range<std::int32_t>(total))
                return Rows::FailureOf(TotalTooLarge(sheet, record.line, RunningTotal<Row>::Column, total));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Detail

// Fills the tables of an asset record from a folder of CSV sheets, "<folder>/<TableType name>.csv", one header
// row of column names and one row per line. Each field of the asset that a sheet of `sheets` names (by the first
// part of its path) gets that sheet's rows; fields no sheet names stay as they are, sheets whose field the asset
// lacks are not read. A list-of-rows field that no sheet names, of rows with a JSON form, reads "<folder>/<field>.json"
// instead when that file exists (RowsFile: rows in their stored form); without it the field stays as it is. A header
// cell names a stored field of the row (or the column its ColumnNameAttribute mark names), else one of the row's
// ColumnProperties; cells are read by ReadCell in the invariant culture, and a cell left out or blank keeps the row's
// default. So the rule of the authoring tool, public properties by name and fields only when marked, reads here: stored
// fields by stored name unless marked, properties the asset doesn't store by their name.
//
// Failures name the file, the sheet, the 1-based line of the file and the column, are logged once and end the
// import; the tables filled before keep their rows, the failing one is left as it was. Nothing is changed on the
// way: a sheet whose quote never closes or whose text is no UTF-8 is refused (SheetFile::Parse), and so is a row
// that takes a running total of the start-up linking past the 32-bit range (RunningTotal). Passed over with a warning:
// a column that names no field (its cells are skipped), a missing sheet (its table is left empty, its path created).
class SheetImporter {
public:
    // Throws std::invalid_argument on a malformed path in `sheets`.
    SheetImporter(std::filesystem::path folder, std::span<const TableSheet> sheets);

    const std::filesystem::path& folder() const { return _folder; }
    // The sheet's file name without ".csv": the sheet kind's name, but for the tournament modifiers.
    static std::string SheetFileStem(TableType tableType);

    template <Runtime::IsRecord Target> Runtime::Result<ImportReport, ImportCode> Fill(Target& target) const {
        if (auto status = CheckFolder(); !status.Ok())
            return Runtime::Result<ImportReport, ImportCode>::FailureOf(status);
        const Runtime::Culture::Scope invariant(Runtime::Culture::Invariant());
        ImportReport report;
        Runtime::Status<ImportCode> status;
        Runtime::ForEachField(target, [&](std::string_view name, auto& member) {
            if (status.Ok())
                status = FillFromSheets(member, name, report);
        });
        Runtime::ForEachField(target, [&](std::string_view name, auto& member) {
            if (status.Ok())
                status = FillFromRowsFile(member, name);
        });
        if (!status.Ok()) {
            Log(status);
            return {status.code(), status.message(), std::move(report)};
        }
        return report;
    }

private:
    Runtime::Status<ImportCode> CheckFolder() const;
    // Nothing for a missing sheet, which is reported and logged.
    Runtime::Result<std::optional<SheetFile>, ImportCode> ReadSheet(TableType tableType, ImportReport& report) const;
    static void Log(const Runtime::Status<ImportCode>& failure);
    bool NamedBySheet(std::string_view field) const;

    // One field each, defined below the class (not inline), so that an asset with many tables can compile them in
    // several units (see HALVO_SHEET_IMPORT_EXTERN).
    template <class M>
    Runtime::Status<ImportCode> FillFromSheets(M& member, std::string_view field, ImportReport& report) const;
    template <class M> Runtime::Status<ImportCode> FillFromRowsFile(M& member, std::string_view field) const;

    template <class M>
    Runtime::Status<ImportCode> FillTable(M& member, TableType tableType, const TablePath& path,
                                          ImportReport& report) const {
        auto sheet = ReadSheet(tableType, report);
        if (!sheet.Ok())
            return Runtime::Status<ImportCode>::FailureOf(sheet);
        const SheetFile* file = sheet.value() ? &*sheet.value() : nullptr;
        return Descend<M, Detail::MaxPathSteps>(member, path, std::span(path.steps), file, report);
    }

    template <class M, int Depth>
    static Runtime::Status<ImportCode> Descend(M& member, const TablePath& path, std::span<const TablePath::Step> steps,
                                               const SheetFile* sheet, ImportReport& report) {
        if (steps.empty()) {
            if constexpr (Detail::IsTable<M>) {
                using Row = typename Detail::TableRow<M>::type;
                std::vector<Row> rows;
                if (sheet) {
                    auto read = Detail::ReadRows<Row>(*sheet, report);
                    if (!read.Ok())
                        return Runtime::Status<ImportCode>::FailureOf(read);
                    rows = std::move(read).value();
                }
                member = std::move(rows);
                return {};
            } else {
                Detail::PathMismatch(path, "it ends at a field that is no list of rows");
            }
        }
        if constexpr (Depth > 0) {
            const TablePath::Step& step = steps.front();
            if constexpr (Detail::IsVector<M>::value) {
                if (step.isIndex) {
                    if (member.size() <= step.index)
                        member.resize(step.index + 1);
                    return Descend<typename M::value_type, Depth - 1>(member[step.index], path, steps.subspan(1), sheet,
                                                                      report);
                }
            } else if constexpr (Detail::IsArray<M>::value) {
                if (step.isIndex && step.index < member.size())
                    return Descend<typename M::value_type, Depth - 1>(member[step.index], path, steps.subspan(1), sheet,
                                                                      report);
            } else if constexpr (Runtime::IsRecord<M>) {
                if (!step.isIndex) {
                    std::optional<Runtime::Status<ImportCode>> status;
                    Runtime::ForEachField(member, [&](std::string_view name, auto& field) {
                        if (!status && name == step.field)
                            status = Descend<std::remove_reference_t<decltype(field)>, Depth - 1>(
                                field, path, steps.subspan(1), sheet, report);
                    });
                    if (status)
                        return *status;
                }
            }
        }
        Detail::PathMismatch(path, "the asset's fields don't have that shape");
    }

    std::filesystem::path _folder;
    std::vector<std::pair<TableType, TablePath>> _paths;
};

template <class M>
Runtime::Status<ImportCode> SheetImporter::FillFromSheets(M& member, std::string_view field,
                                                          ImportReport& report) const {
    Runtime::Status<ImportCode> status;
    for (const auto& [tableType, path] : _paths)
        if (status.Ok() && path.field == field)
            status = FillTable(member, tableType, path, report);
    return status;
}

template <class M>
Runtime::Status<ImportCode> SheetImporter::FillFromRowsFile(M& member, std::string_view field) const {
    if constexpr (Detail::IsTable<M>) {
        if constexpr (Runtime::JsonReadable<typename Detail::TableRow<M>::type>) {
            if (NamedBySheet(field))
                return {};
            auto file = RowsFile::Read(_folder / (std::string(field) + ".json"));
            if (!file.Ok())
                return Runtime::Status<ImportCode>::FailureOf(file);
            if (!file.value())
                return {};
            auto rows = file.value()->template Rows<typename Detail::TableRow<M>::type>();
            if (!rows.Ok())
                return Runtime::Status<ImportCode>::FailureOf(rows);
            member = std::move(rows).value();
        }
    }
    return {};
}

} // namespace Metagame::MetagameTablesData::Import

// The import of one field type of an asset compiled in one unit, for an asset whose tables are many:
// HALVO_SHEET_IMPORT_EXTERN(M) at global scope where Fill is called, HALVO_SHEET_IMPORT_INSTANTIATE(M) in the unit
// that compiles it.
#define HALVO_SHEET_IMPORT_FORMS(kind, ...)                                                                       \
    kind ::Runtime::Status<::Metagame::MetagameTablesData::Import::ImportCode>                                   \
    Metagame::MetagameTablesData::Import::SheetImporter::FillFromSheets<__VA_ARGS__>(                             \
        __VA_ARGS__&, ::std::string_view, ::Metagame::MetagameTablesData::Import::ImportReport&) const;           \
    kind ::Runtime::Status<::Metagame::MetagameTablesData::Import::ImportCode>                                   \
    Metagame::MetagameTablesData::Import::SheetImporter::FillFromRowsFile<__VA_ARGS__>(__VA_ARGS__&,             \
                                                                                       ::std::string_view) const;
#define HALVO_SHEET_IMPORT_EXTERN(...) HALVO_SHEET_IMPORT_FORMS(extern template, __VA_ARGS__)
#define HALVO_SHEET_IMPORT_INSTANTIATE(...) HALVO_SHEET_IMPORT_FORMS(template, __VA_ARGS__)
