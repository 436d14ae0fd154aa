#include "core/csv/GoogleSheetsLoader.h"

#include "core/csv/DefaultWebLoader.h"
#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Enum.h"
#include "tests/common/ConnectivityTestSupport.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace CsvTest {

enum class Kind { None = 0, Sword = 1, Shield = 2, Bow = 4 };

HALVO_ENUM(Kind, None, Sword, Shield, Bow)

struct Row {
    std::string name = "unset";
    int count = -1;
    float weight = -1;
    double price = -1;
    bool rare = true;
    Kind kind = Kind::Shield;
    std::int64_t big = 7; // no conversion for this type: never filled

    HALVO_FIELDS(Row, HALVO_FIELD(name, "Name"), HALVO_FIELD(count, "Count"), HALVO_FIELD(weight, "Weight"),
                 HALVO_FIELD(price, "Price"), HALVO_FIELD(rare, "Rare"), HALVO_FIELD(kind, "Kind"),
                 HALVO_FIELD(big, "Big"))
};

} // namespace CsvTest

namespace CSV {
namespace {

using CsvTest::Kind;
using CsvTest::Row;

TEST(ConvertFieldValue, ReadsEachMemberTypeLeniently) {
    EXPECT_EQ(ConvertFieldValue<int>(" -7 "), -7);
    EXPECT_EQ(ConvertFieldValue<int>("+3"), 3);
    EXPECT_EQ(ConvertFieldValue<int>("1.5"), 0);
    EXPECT_EQ(ConvertFieldValue<int>(""), 0);
    EXPECT_EQ(ConvertFieldValue<float>("1,5"), 1.5f);
    EXPECT_EQ(ConvertFieldValue<float>(" -2e1 "), -20.0f);
    EXPECT_EQ(ConvertFieldValue<float>("1,000.5"), 0.0f); // the comma became a second decimal mark
    EXPECT_EQ(ConvertFieldValue<double>("0,25"), 0.25);
    EXPECT_EQ(ConvertFieldValue<bool>(" tRuE "), true);
    EXPECT_EQ(ConvertFieldValue<bool>("yes"), false);
    EXPECT_EQ(ConvertFieldValue<std::string>(" as is "), " as is ");
    EXPECT_EQ(ConvertFieldValue<std::int64_t>("5"), std::nullopt);
}

TEST(ConvertFieldValue, FollowsTheCurrentCultureDecimalMark) {
    Runtime::Culture comma = Runtime::Culture::Invariant();
    comma.decimalMark = ",";
    comma.groupSeparator = ".";
    const Runtime::Culture::Scope scope(comma);
    EXPECT_EQ(ConvertFieldValue<float>("1,5"), 1.5f);
    EXPECT_EQ(ConvertFieldValue<float>("1.5"), 0.0f); // no group separators in floats
    EXPECT_EQ(ConvertFieldValue<double>("1.234,5"), 1234.5);
}

TEST(ConvertFieldValue, ReadsEnumerationsByNameOrNumberAndLogsTheRest) {
    Runtime::LogCapture log;
    EXPECT_EQ(ConvertFieldValue<Kind>(" Shield "), Kind::Shield);
    EXPECT_EQ(ConvertFieldValue<Kind>("4"), Kind::Bow);
    EXPECT_EQ(ConvertFieldValue<Kind>("Sword, Bow"), static_cast<Kind>(5));
    EXPECT_EQ(ConvertFieldValue<Kind>("9"), static_cast<Kind>(9));
    EXPECT_TRUE(log.Entries().empty());

    for (const char* bad : {"sword", "", "Sword,", "Sword,Axe"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        EXPECT_EQ(ConvertFieldValue<Kind>(bad), std::nullopt);
        EXPECT_EQ(log.Messages(),
                  std::vector<std::string>{std::string("Fialed tried to parse enum CsvTest::Kind from value ") + bad});
    }
}

// An address-to-text loader that answers from memory.
class MemoryWebLoader final : public IWebLoader {
public:
    explicit MemoryWebLoader(std::optional<std::string> text)
        : _text(std::move(text)) {}
    Engine::Task<std::string> Load(std::string url) override {
        urls.push_back(url);
        if (!_text)
            return Engine::Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
        return Engine::Task<std::string>::FromResult(*_text);
    }
    std::vector<std::string> urls;

private:
    std::optional<std::string> _text;
};

class GoogleSheetsLoaderTest : public testing::Test {
protected:
    void TearDown() override { GoogleSheetsLoader::SetWebLoader(std::make_shared<DefaultWebLoader>()); }

    std::string Snapshot(std::string_view text, std::string_view name = "sheet.csv") {
        const auto path = Engine::Application::dataRoot() / name;
        EXPECT_TRUE(Runtime::AtomicFile::WriteAll(path, text));
        return path.string();
    }
    static std::vector<Row> Read(const ConfigSnapshotTableInstance& table) {
        const auto task = GoogleSheetsLoader::CSVHelper<Row>(table);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    Engine::TestDataRoot root;
    Runtime::LogCapture log;
};

TEST_F(GoogleSheetsLoaderTest, FillsRowsByHeaderName) {
    const std::string path = Snapshot("Kind,Name,Count,Weight,Price,Rare,Unknown,\"Count\",Big\r\n"
                                      "Sword,Axe,3,\"1,5\",2.25,TRUE,zzz,9,8\r\n"
                                      "\"Sword, Bow\",Bow,x, -2e1 ,,false\r\n"
                                      "\r\n");
    const std::vector<Row> rows = Read({"Items", path, std::nullopt});
    ASSERT_EQ(rows.size(), 3u);

    EXPECT_EQ(rows[0].kind, Kind::Sword);
    EXPECT_EQ(rows[0].name, "Axe");
    EXPECT_EQ(rows[0].count, 3); // the quoted "Count" header names no column
    EXPECT_EQ(rows[0].weight, 1.5f);
    EXPECT_EQ(rows[0].price, 2.25);
    EXPECT_TRUE(rows[0].rare);
    EXPECT_EQ(rows[0].big, 7);

    EXPECT_EQ(rows[1].kind, static_cast<Kind>(5));
    EXPECT_EQ(rows[1].count, 0);
    EXPECT_EQ(rows[1].weight, -20.0f);
    EXPECT_EQ(rows[1].price, 0.0);
    EXPECT_FALSE(rows[1].rare);

    // The empty line is a row of empty cells; the enumeration keeps its initial value.
    EXPECT_EQ(rows[2].name, "");
    EXPECT_EQ(rows[2].count, 0);
    EXPECT_FALSE(rows[2].rare);
    EXPECT_EQ(rows[2].kind, Kind::Shield);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Fialed tried to parse enum CsvTest::Kind from value "});
}

TEST_F(GoogleSheetsLoaderTest, AFailedReadingIsLoggedAndGivesTheRowsSoFar) {
    const std::string missing = (Engine::Application::dataRoot() / "absent.csv").string();
    struct Case {
        const char* name;
        ConfigSnapshotTableInstance table;
        std::optional<std::string> web;
        const char* logged;
    } cases[] = {
        {"missing snapshot", {"Items", missing, std::nullopt}, "", "absent.csv"},
        {"download fails", {"Items", missing, "https://sheets.invalid/export"}, std::nullopt, "offline"},
        {"column named twice", {"Items", Snapshot("Count,Name,Count\n1,a,2\n"), std::nullopt}, "", "twice"},
        // Malformed text is refused as a whole: nothing changed, nothing merged into one cell.
        {"a quote that never closes",
         {"Items", Snapshot("Name\na\n\"b\nc\n", "quote.csv"), std::nullopt},
         "",
         "quote.csv: line 3 opens a quote that never closes"},
        {"no UTF-8",
         {"Items", Snapshot("Name\na\nChest_\xFF\n", "bytes.csv"), std::nullopt},
         "",
         "bytes.csv: line 3 is no UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GoogleSheetsLoader::SetWebLoader(std::make_shared<MemoryWebLoader>(c.web));
        EXPECT_TRUE(Read(c.table).empty());
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, c.logged) ||
                    log.Contains(Runtime::LogLevel::Error, c.logged))
            << testing::PrintToString(log.Messages());
    }
}

TEST_F(GoogleSheetsLoaderTest, AnAddressWinsOverTheSnapshot) {
    auto web = std::make_shared<MemoryWebLoader>("Name\nfrom web\n");
    GoogleSheetsLoader::SetWebLoader(web);
    const std::vector<Row> rows = Read({"Items", Snapshot("Name\nfrom file\n"), "https://sheets.invalid/export"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "from web");
    EXPECT_EQ(web->urls, std::vector<std::string>{"https://sheets.invalid/export"});
}

using DefaultWebLoaderTest = Halvo::Testing::ConnectivityTest;

TEST_F(DefaultWebLoaderTest, GetsTheBodyAndFailsOnAnErrorStatus) {
    Halvo::Testing::HttpServer server;
    server.Route("/sheet",
                 ::Halvo::Testing::HttpServer::Reply{.body = "Name,Count\nAxe,2\n", .contentType = "text/csv"});
    const auto rows = Await(GoogleSheetsLoader::CSVHelper<Row>({"Items", "", server.Url("/sheet")}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].count, 2);

    DefaultWebLoader loader;
    const auto missing = loader.Load(server.Url("/missing"));
    EXPECT_TRUE(Halvo::Testing::DrainUntil([&] { return missing.IsCompleted(); }, Halvo::Testing::ForWorker()));
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), std::runtime_error);
}

} // namespace
} // namespace CSV
