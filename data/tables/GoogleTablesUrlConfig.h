#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>

namespace Metagame::MetagameTablesData {

// The CSV export address of one spreadsheet document; a sheet id is appended to it (the query ends in "gid=").
class GoogleTablesUrlConfig : public Engine::DataAsset {
public:
    // A neutral host and document: the authoring project sets its own.
    static constexpr std::string_view DefaultUrl =
        "https://sheets.example.com/spreadsheets/d/document-id/export?format=csv&id=document-id&gid=";

    const std::string& url() const { return _url; }

    HALVO_FIELDS(GoogleTablesUrlConfig, HALVO_FIELD(_url, "_url"))

private:
    std::string _url{DefaultUrl};
};

} // namespace Metagame::MetagameTablesData
