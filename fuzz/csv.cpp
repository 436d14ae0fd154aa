// A sheet as downloaded or read from a snapshot: the CSV reader, then every cell converted to its column's type.
#include "fuzz/FuzzSupport.h"

#include "core/csv/CSVStringReader.h"
#include "core/csv/GoogleSheetsLoader.h"
#include "core/csv/IWebLoader.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CsvFuzz {

// The values leave a gap: 3 is no enumerator, though it equals Sword and Shield combined.
enum class Kind { None = 0, Sword = 1, Shield = 2, Bow = 4 };
HALVO_ENUM(Kind, None, Sword, Shield, Bow)

enum class Small : std::int8_t { Zero = 0, One = 1 };
// The one-byte base holds -128 to 127, so a cell of 300 is a valid number that does not fit.
HALVO_ENUM(Small, Zero, One)

// One column of every convertible type.
struct Row {
    std::string name;
    std::int32_t count = 0;
    float weight = 0;
    double price = 0;
    bool rare = false;
    Kind kind = Kind::None;
    Small small = Small::Zero;

    HALVO_FIELDS(Row, HALVO_FIELD(name, "Name"), HALVO_FIELD(count, "Count"), HALVO_FIELD(weight, "Weight"),
                 HALVO_FIELD(price, "Price"), HALVO_FIELD(rare, "Rare"), HALVO_FIELD(kind, "Kind"),
                 HALVO_FIELD(small, "Small"))
};

// Answers every address with the input.
class InputLoader final : public CSV::IWebLoader {
public:
    // Replaced for each input; Load hands out a finished task with this text, which is why the
    // sheet must be complete at once.
    std::string text;
    Engine::Task<std::string> Load(std::string) override { return Engine::Task<std::string>::FromResult(text); }
};

} // namespace CsvFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    // Installed once and shared with the sheet loader, so later inputs only need to change its
    // text.
    static const auto loader = [] {
        auto made = std::make_shared<CsvFuzz::InputLoader>();
        CSV::GoogleSheetsLoader::SetWebLoader(made);
        return made;
    }();
    const std::string_view input = FuzzSupport::Text(data, size);

    const CSV::CSVStringReader reader(input);
    // Splitting and unquoting may only drop characters, so no cell can outgrow the input.
    for (const auto& record : reader.Records)
        for (const auto& cell : record)
            if (cell.size() > input.size())
                FuzzSupport::Fail("a cell is longer than the sheet");
    (void)CSV::CSVStringReader::SmartSplit(input, ',');
    (void)CSV::CSVStringReader::SmartSplit(input, ';');

    // Must be set before the helper runs, or it would read the previous input's text.
    loader->text = std::string(input);
    const auto task = CSV::GoogleSheetsLoader::CSVHelper<CsvFuzz::Row>({"Fuzz", "", "memory:sheet"});
    if (!task.IsCompleted())
        FuzzSupport::Fail("a sheet from memory did not load at once");
    // Each row comes from one record, so three records, header included, can give at most three
    // rows.
    if (task.GetResult().size() > reader.Records.size())
        FuzzSupport::Fail("more rows than records");
    return 0;
}
