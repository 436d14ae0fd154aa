#pragma once

#include "data/import/ImportCode.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Result.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData::Import {

// The rows of a table that no sheet fills, written in their stored form: "<folder>/<field>.json", one JSON array
// of row objects.
class RowsFile {
public:
    // Nothing when the file does not exist; UnreadableSheet when it can't be read, BadRowsFile when it holds no
    // JSON array.
    static Runtime::Result<std::optional<RowsFile>, ImportCode> Read(const std::filesystem::path& file);

    // The rows, each read over a fresh row by its JSON reader; BadRowsFile names the file and the 0-based element.
    template <class Row> Runtime::Result<std::vector<Row>, ImportCode> Rows() const {
        std::vector<Row> rows;
        rows.reserve(_elements.size());
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            Row row{};
            std::string error;
            if (!Runtime::ReadValue(_elements[i], row, error))
                return {ImportCode::BadRowsFile, BadElement(i, error)};
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    RowsFile(std::filesystem::path file, std::vector<Runtime::Json> elements);
    std::string BadElement(std::size_t index, std::string_view why) const;

    std::filesystem::path _file;
    std::vector<Runtime::Json> _elements;
};

} // namespace Metagame::MetagameTablesData::Import
