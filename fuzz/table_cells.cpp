// Table cells: the line-oriented cell format, the pack cells and the typed getters of settings.
#include "fuzz/FuzzSupport.h"

#include "data/tables/IniCustomParser.h"
#include "data/tables/IniParser.h"
#include "data/tables/ItemsPackData.h"
#include "data/tables/SettingData.h"
#include "platform/runtime/Culture.h"

#include <cstdint>
#include <string>

using namespace Metagame::MetagameTablesData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const std::string_view input = FuzzSupport::Text(data, size);

    // Parsing what Format wrote gives the same entries: keys and values come out trimmed and without separators.
    const std::vector<IniPair> pairs = IniParser<>::Parse(input);
    if (IniParser<>::Parse(IniParser<>::Format(pairs)) != pairs)
        FuzzSupport::Fail("Parse(Format(entries)) differs from the entries");
    (void)IniParserTriple::Parse(input);
    (void)IniCustomParser(';', '=').Parse(input);
    (void)IniCustomParser::Trim(input);

    const ItemsPackData pack(input);
    (void)pack.GetFirstItemID();

    const SettingData setting("fuzz", std::string(input));
    (void)setting.GetValueInt(-1);
    (void)setting.GetValueIntArray({});
    (void)setting.GetValueFloat(-1.0f);
    // A culture whose decimal mark takes more than one byte.
    Runtime::Culture wide = Runtime::Culture::Invariant();
    wide.decimalMark = "\xD9\xAB";
    const Runtime::Culture::Scope scope(wide);
    (void)setting.GetValueFloat(-1.0f);
    return 0;
}
