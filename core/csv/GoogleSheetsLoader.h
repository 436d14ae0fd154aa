#pragma once

#include "core/csv/CSVStringReader.h"
#include "core/csv/ConfigSnapshotTableInstance.h"
#include "core/csv/IWebLoader.h"
#include "core/csv/TypeProperties.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Result.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace CSV {

// Reads one sheet into rows of a record type: each header cell names the HALVO_FIELD it fills (by stored name),
// each cell is converted to that field's type (ConvertFieldValue). Header cells that name no field and cells past
// the last header are ignored; a record shorter than the header gives empty cells.
//
// Nothing throws to the caller: a cell that fails is logged with the table's and column's names and skipped; a
// failure of the whole reading (the source can't be read, a column named twice in the header) is logged and gives
// the rows read before it. A sheet that is no well-formed text (no UTF-8, a quote that never closes and would take
// the rest of the sheet into one cell) is refused as a whole, logged with the table's name, its source and the line:
// no rows.
class GoogleSheetsLoader {
public:
    // Used for tables with a TableUrl. Replaceable (tests, tools); a load in flight keeps the loader it started with.
    static std::shared_ptr<IWebLoader> WebLoader();
    // Throws on null.
    static void SetWebLoader(std::shared_ptr<IWebLoader> loader);

    template <Runtime::IsRecord T>
    static Engine::Task<std::vector<T>> CSVHelper(ConfigSnapshotTableInstance tableInstance) {
        co_return co_await CSVHelperReflectionStringReader<T>(std::move(tableInstance));
    }

private:
    // The whole snapshot file, or why it can't be read.
    static Runtime::Result<std::string> ReadSnapshot(const std::string& path);
    static void LogCellFailure(const std::string& tableName, const std::string& columnName, std::exception_ptr error);
    // True, logged with the table's name and source, when the sheet's text is not well formed.
    static bool IsMalformed(const ConfigSnapshotTableInstance& table, std::string_view text,
                            const CSVStringReader& reader);

    template <Runtime::IsRecord T>
    static Engine::Task<std::vector<T>> CSVHelperReflectionStringReader(ConfigSnapshotTableInstance tableInstance) {
        static_assert(std::is_default_constructible_v<T>, "CSVHelper: the row type needs a default constructor");
        const TypeProperties<T> typeProperties;
        std::vector<T> result;
        try {
            std::string text;
            if (tableInstance.TableUrl) {
                std::shared_ptr<IWebLoader> loader = WebLoader();
                text = co_await loader->Load(*tableInstance.TableUrl);
            } else {
                Runtime::Result<std::string> snapshot = ReadSnapshot(tableInstance.TableCsv);
                if (!snapshot.Ok()) {
                    Runtime::Log::Exception(snapshot);
                    co_return result;
                }
                text = std::move(snapshot).value();
            }
            const CSVStringReader reader(text);
            if (IsMalformed(tableInstance, text, reader))
                co_return result;
            const auto mapping = MapHeaders(typeProperties, reader.FieldHeaders);
            for (const auto& record : reader.Records)
                result.push_back(ReadRow(tableInstance, mapping, record));
        } catch (...) {
            Runtime::Log::Exception(std::current_exception());
        }
        co_return result;
    }

    template <class T> using Mapping = std::vector<std::pair<std::size_t, const Column<T>*>>;

    // (header position, column) for every header cell that names a column; a column named twice throws.
    template <class T>
    static Mapping<T> MapHeaders(const TypeProperties<T>& typeProperties, const std::vector<std::string>& headers) {
        Mapping<T> mapping;
        for (std::size_t i = 0; i < headers.size(); ++i) {
            const Column<T>* column = typeProperties.Find(headers[i]);
            if (!column)
                continue;
            for (const auto& mapped : mapping)
                if (mapped.second == column)
                    throw std::invalid_argument("the header names column '" + headers[i] + "' twice");
            mapping.emplace_back(i, column);
        }
        return mapping;
    }

    template <class T>
    static T ReadRow(const ConfigSnapshotTableInstance& table, const Mapping<T>& mapping,
                     const std::vector<std::string>& record) {
        T row{};
        for (const auto& [position, column] : mapping) {
            try {
                column->SetValue(row,
                                 position < record.size() ? std::string_view(record[position]) : std::string_view());
            } catch (...) {
                LogCellFailure(table.TableName, column->columnName(), std::current_exception());
            }
        }
        return row;
    }
};

} // namespace CSV
