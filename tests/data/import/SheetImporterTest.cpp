/*
 * Runs the sheet importer on small CSV and JSON files and checks the asset it fills, the report it
 * returns and the lines it logs. Sheets ties a kind of sheet to a path in the asset. A test writes
 * files with Put, runs the importer with Fill, and hands a refused import to ExpectFailure
 * together with the log captured around it. Tests that call Fill again on the same asset rely on a
 * table being replaced, not added to.
 */
#include "data/import/SheetImporter.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/LaboratoryItem.h"

#include "platform/runtime/Culture.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace Metagame::MetagameTablesData::Import::Testing {

// Gives the sheets an enumeration to read by name or by number: "Green" and "2" yield the same
// value.
enum class Colour : std::int32_t { None = 0, Red = 1, Green = 2 };
HALVO_ENUM(Colour, None, Red, Green)

struct Row {
    std::string _id;
    // This default and the next two are -1, so a blank cell, which leaves them alone, can be told
    // from a cell that holds 0.
    std::int32_t _count = -1;
    float _weight = -1.0f;
    double _ratio = -1.0;
    bool _enabled = false;
    Colour _colour = Colour::None;
    std::int64_t _big = 0;
    // Optional, to tell empty text from no text: a quoted empty cell gives "", while a short row
    // that ends before this column leaves the field without a value.
    std::optional<std::string> _note;
    // A list cannot be filled from one cell, so a sheet with a _tags column is refused with
    // BadHeader.
    std::vector<std::string> _tags;

    HALVO_FIELDS(Row, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_count, "_count"), HALVO_FIELD(_weight, "_weight"),
                 HALVO_FIELD(_ratio, "_ratio"), HALVO_FIELD(_enabled, "_enabled"), HALVO_FIELD(_colour, "_colour"),
                 HALVO_FIELD(_big, "_big"), HALVO_FIELD(_note, "_note"), HALVO_FIELD(_tags, "_tags"))
};

// Takes its columns from both field lists; a sheet may put _extra before the inherited _id.
struct DerivedRow : Row {
    std::int32_t _extra = 0;
    HALVO_FIELDS_DERIVED(DerivedRow, Row, HALVO_FIELD(_extra, "_extra"))
};

struct MarkedRow {
    std::string _offerId;
    std::int32_t _price = 0;

    HALVO_FIELDS(MarkedRow, HALVO_FIELD(_offerId, "_offerId"), HALVO_FIELD(_price, "_price"))
    static constexpr auto HalvoColumnNames() {
        // In a sheet the field answers to OfferId and no longer to _offerId. The mark concerns
        // columns alone: a JSON rows file still uses the field name _offerId.
        return std::array{Data::ColumnNameMark{"_offerId", Data::ColumnNameAttribute("OfferId")}};
    }
};

// A mission row: LevelID and RewardID are not stored, the sheet fills them through the row's setters.
class Mission : public IMissionData {
public:
    std::int32_t LevelIndex() const override { return _levelIndex; }
    void SetLevelIndex(std::int32_t value) override { _levelIndex = value; }
    const std::string& LevelID() const override { return _levelID; }
    void SetLevelID(std::string value) override { _levelID = std::move(value); }
    std::int32_t RewardIndex() const override { return _rewardIndex; }
    void SetRewardIndex(std::int32_t value) override { _rewardIndex = value; }
    const std::string& RewardID() const override { return _rewardID; }
    void SetRewardID(std::string value) override { _rewardID = std::move(value); }

    // Lists just the indexes as fields. A sheet may still have LevelID and RewardID columns, which
    // reach the row through the IMissionData setters.
    HALVO_FIELDS(Mission, HALVO_FIELD(_levelIndex, "_levelIndex"), HALVO_FIELD(_rewardIndex, "_rewardIndex"))

private:
    // No row has position -1, so an index that was not set cannot pass for a link to row 0.
    std::int32_t _levelIndex = -1;
    std::int32_t _rewardIndex = -1;
    std::string _levelID;
    std::string _rewardID;
};

struct Slot {
    std::vector<Row> Items;
    HALVO_FIELDS(Slot, HALVO_FIELD(Items, "Items"))
};

// With Slot, gives a path two nested lists to grow: Groups[1].Slots[2].Items has to create groups
// and slots before it reaches a table.
struct Group {
    std::vector<Slot> Slots;
    HALVO_FIELDS(Group, HALVO_FIELD(Slots, "Slots"))
};

struct Asset {
    std::vector<Row> Rows;
    // Optional, to show that a sheet without a file still leaves a table here, present but empty.
    std::optional<std::vector<Row>> Maybe;
    std::vector<DerivedRow> Derived;
    std::vector<MarkedRow> Offers;
    std::vector<Group> Groups;
    // A fixed array cannot grow, so a path to Fixed[2] is a programming error, whereas Groups[1]
    // on an empty list creates what it needs.
    std::array<Slot, 2> Fixed;
    // Named by no sheet and given no rows file in these tests, so it keeps whatever the test put
    // in it.
    std::vector<Row> Untouched;
    std::vector<Mission> Missions;
    // Also named by no sheet; its rows come from Sheetless.json, a file called after the field.
    std::vector<MarkedRow> Sheetless;

    HALVO_FIELDS(Asset, HALVO_FIELD(Rows, "Rows"), HALVO_FIELD(Maybe, "Maybe"), HALVO_FIELD(Derived, "Derived"),
                 HALVO_FIELD(Offers, "Offers"), HALVO_FIELD(Groups, "Groups"), HALVO_FIELD(Fixed, "Fixed"),
                 HALVO_FIELD(Untouched, "Untouched"), HALVO_FIELD(Missions, "Missions"),
                 HALVO_FIELD(Sheetless, "Sheetless"))
};

namespace {

namespace fs = std::filesystem;

// GameItems.csv fills Rows, Levels.csv Maybe, ..., and Heroes.csv a field the asset lacks.
constexpr std::array<TableSheet, 8> Sheets{{
    {TableType::GameItems, "Rows"},
    {TableType::Levels, "Maybe"},
    {TableType::Rewards, "Derived"},
    {TableType::Store, "Offers"},
    {TableType::AleshaWeapons, "Groups[1].Slots[2].Items"},
    {TableType::IlyaArmors, "Fixed[1].Items"},
    {TableType::Heroes, "NoSuchField"},
    {TableType::StorylineMissions, "Missions"},
}};

// Starts each test with an empty folder. A sheet the test does not write is therefore a missing
// one, which brings a warning but does not make the import fail.
class SheetImporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() /
                  ("halvo-sheets-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Binary mode keeps \r\n and \n as the test wrote them. A second call for the same sheet
    // replaces its text, and the temporary stream closes at the end of the statement, so the file
    // is complete before Fill reads it.
    void Put(const std::string& sheet, const std::string& text) const {
        std::ofstream(_folder / (sheet + ".csv"), std::ios::binary) << text;
    }
    // Fills the caller's asset in place, with a new importer on each call.
    Runtime::Result<ImportReport, ImportCode> Fill(Asset& asset) const {
        return SheetImporter(_folder, Sheets).Fill(asset);
    }

    fs::path _folder;
};

TEST_F(SheetImporterTest, CellsConvertToTheirFieldTypes) {
    // A ',' culture is current: numbers still read in the invariant one.
    Runtime::Culture comma;
    // Read in this culture, the dot in "1.5" would be a group separator, and the checks on 1.5 and
    // 0.25 would fail.
    comma.decimalMark = ",";
    comma.groupSeparator = ".";
    const Runtime::Culture::Scope scope(comma);
    Put("GameItems", "_id,_count,_weight,_ratio,_enabled,_colour,_big,_note\r\n"
                     "a,42,1.5,0.25,TRUE,Green,9000000000,hello\r\n"
                     "b, -7 ,\"2,5\",1e3,false,2,,\"\"\r\n"
                     "\"c, d\",,,,,,,\"one\ntwo\"\r\n"
                     "\r\n"
                     "e\r\n");
    Asset asset;
    ASSERT_TRUE(Fill(asset).Ok());

    // The sheet has five records after its header, but the blank one is skipped and makes no row
    // of defaults.
    ASSERT_EQ(asset.Rows.size(), 4u);
    const Row& a = asset.Rows[0];
    EXPECT_EQ(a._id, "a");
    EXPECT_EQ(a._count, 42);
    EXPECT_FLOAT_EQ(a._weight, 1.5f);
    EXPECT_DOUBLE_EQ(a._ratio, 0.25);
    EXPECT_TRUE(a._enabled);
    EXPECT_EQ(a._colour, Colour::Green);
    // Above 2147483647, so a reader that passed through 32 bits would not return this number.
    EXPECT_EQ(a._big, 9000000000);
    EXPECT_EQ(a._note, "hello");

    const Row& b = asset.Rows[1];
    // The cell is " -7 "; spaces around a number do not matter.
    EXPECT_EQ(b._count, -7);
    // The quotes keep the comma inside the cell, where it is then taken as a decimal mark: "2,5"
    // gives 2.5, not 25.
    EXPECT_FLOAT_EQ(b._weight, 2.5f);
    EXPECT_DOUBLE_EQ(b._ratio, 1000.0);
    EXPECT_FALSE(b._enabled);
    EXPECT_EQ(b._colour, Colour::Green) << "an enumeration cell may hold the member's number";
    EXPECT_EQ(b._note, "") << "a text cell present but empty is empty text";

    // Blank cells keep the row's defaults; a quoted cell keeps its comma and line break.
    const Row& c = asset.Rows[2];
    EXPECT_EQ(c._id, "c, d");
    // Only the first and last cells of this record hold text; the blank ones between them neither
    // write 0 nor fail as bad numbers.
    EXPECT_EQ(c._count, -1);
    EXPECT_FLOAT_EQ(c._weight, -1.0f);
    EXPECT_EQ(c._colour, Colour::None);
    EXPECT_EQ(c._note, "one\ntwo");

    // A short row: the cells left out keep the defaults too.
    EXPECT_EQ(asset.Rows[3]._id, "e");
    EXPECT_EQ(asset.Rows[3]._count, -1);
    EXPECT_FALSE(asset.Rows[3]._note.has_value());
}

TEST_F(SheetImporterTest, InheritedFieldsAndColumnMarksNameTheirColumns) {
    // The column order differs from the field order, so cells have to be matched by header name.
    Put("Rewards", "_extra,_id,_colour\n5,x,Red\n");
    Put("Store", "OfferId,_price\noffer-1,30\n");
    Asset asset;
    const auto filled = Fill(asset);
    ASSERT_TRUE(filled.Ok()) << filled.message();
    ASSERT_EQ(asset.Derived.size(), 1u);
    EXPECT_EQ(asset.Derived[0]._id, "x");
    EXPECT_EQ(asset.Derived[0]._colour, Colour::Red);
    EXPECT_EQ(asset.Derived[0]._extra, 5);
    ASSERT_EQ(asset.Offers.size(), 1u);
    EXPECT_EQ(asset.Offers[0]._offerId, "offer-1");
    EXPECT_EQ(asset.Offers[0]._price, 30);

    // A marked field answers only to its mark.
    Put("Store", "_offerId,_price\noffer-2,10\n");
    const auto unmarked = Fill(asset);
    ASSERT_TRUE(unmarked.Ok());
    // The second import replaced the row read before: the id is the default empty text, not
    // "offer-1".
    EXPECT_EQ(asset.Offers[0]._offerId, "");
    // An entry is made of the sheet name, a colon and the column name.
    EXPECT_EQ(unmarked.value().unknownColumns, std::vector<std::string>{"Store: _offerId"});
}

TEST_F(SheetImporterTest, PropertiesTheAssetDoesNotStoreAreFilledThroughTheirSetters) {
    Put("StorylineMissions", "LevelID,RewardID,_levelIndex\nLevel_1,Reward_2,4\n");
    Asset asset;
    const auto filled = Fill(asset);
    ASSERT_TRUE(filled.Ok()) << filled.message();
    // The two columns filled through setters count as known, just like the stored _levelIndex.
    EXPECT_TRUE(filled.value().unknownColumns.empty());
    ASSERT_EQ(asset.Missions.size(), 1u);
    EXPECT_EQ(asset.Missions[0].LevelID(), "Level_1");
    EXPECT_EQ(asset.Missions[0].RewardID(), "Reward_2");
    EXPECT_EQ(asset.Missions[0].LevelIndex(), 4);
}

TEST_F(SheetImporterTest, NestedPathsFillTheirSlotAndCreateThePathBefore) {
    // Both rows have the id "sword" and both stay: the importer does not merge or refuse equal
    // ids.
    Put("AleshaWeapons", "_id\nsword\nsword\n");
    Put("IlyaArmors", "_id\nmail\n");
    Asset asset;
    ASSERT_TRUE(Fill(asset).Ok());
    // Groups[1] needs two groups, so an empty Groups[0] comes along; in the same way Slots[2]
    // makes three slots, of which the last gets the rows.
    ASSERT_EQ(asset.Groups.size(), 2u);
    EXPECT_TRUE(asset.Groups[0].Slots.empty());
    ASSERT_EQ(asset.Groups[1].Slots.size(), 3u);
    ASSERT_EQ(asset.Groups[1].Slots[2].Items.size(), 2u);
    EXPECT_EQ(asset.Groups[1].Slots[2].Items[1]._id, "sword");
    EXPECT_TRUE(asset.Fixed[0].Items.empty());
    ASSERT_EQ(asset.Fixed[1].Items.size(), 1u);
    EXPECT_EQ(asset.Fixed[1].Items[0]._id, "mail");
}

// One refused import. The lists below fill it by position, so the field order matters.
struct BrokenCase {
    // Passed to SCOPED_TRACE in the loops, so a failed check tells which case it belongs to.
    const char* name;
    // The file's text; empty where the test has written its sheets itself.
    const char* text;
    ImportCode code;
    const char* message; // the failure's message contains it
};

// The import failed with the case's code and message, logged once.
void ExpectFailure(const Runtime::Result<ImportReport, ImportCode>& filled, const Runtime::LogCapture& log,
                   const BrokenCase& broken) {
    // A success has no failure code or message to look at, so the checks stop here. This leaves
    // the helper, not the test that called it.
    ASSERT_FALSE(filled.Ok());
    EXPECT_EQ(filled.code(), broken.code);
    EXPECT_NE(filled.message().find(broken.message), std::string::npos) << filled.message();
    // Holds only if the capture starts before the import and is new for each case; errors of an
    // earlier case would add to the count.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, broken.message));
}

TEST_F(SheetImporterTest, ABrokenSheetFailsNamingSheetRowAndColumn) {
    // Rows are numbered by file line with the header as row 1: in the first case "b" stands on the
    // third line and is row 3. Cells count from 1 too, so "lost", in a sheet of two columns, is
    // cell 3. A header that is no UTF-8 cannot be quoted by name and is given by position, as
    // "column #2".
    const BrokenCase cases[] = {
        {"integer", "_id,_count\na,1\nb,x1\n", ImportCode::BadCell, "sheet GameItems row 3 column _count: 'x1'"},
        // The quoted cell spans lines 2 and 3, so the bad row is line 4 of the file.
        {"after a multi-line cell", "_id,_note,_count\na,\"x\ny\",1\nb,,1.5\n", ImportCode::BadCell,
         "sheet GameItems row 4 column _count: '1.5'"},
        {"integer out of range", "_id,_count\na,3000000000\n", ImportCode::BadCell, "row 2 column _count"},
        {"float out of range", "_id,_weight\na,1e40\n", ImportCode::BadCell, "row 2 column _weight"},
        {"float", "_weight\n1.2.3\n", ImportCode::BadCell, "row 2 column _weight: '1.2.3'"},
        {"bool", "_enabled\nyes\n", ImportCode::BadCell, "row 2 column _enabled: 'yes'"},
        {"enum name", "_colour\nBlue\n", ImportCode::BadCell, "row 2 column _colour: 'Blue'"},
        {"cell without column", "_id,_count\na,1,lost\n", ImportCode::BadRow, "sheet GameItems row 2: cell 3"},
        {"column twice", "_id,_count,_id\na,1,b\n", ImportCode::BadHeader, "names the column _id twice"},
        {"column of a list", "_id,_tags\na,b\n", ImportCode::BadHeader, "the column _tags fills a field"},
        {"the file named last", "_id,_count\na,x\n", ImportCode::BadCell, "expected an integer (file "},
        {"the file's name", "_id,_count\na,x\n", ImportCode::BadCell, "GameItems.csv)"},
        // Read on, the quote would take the rest of the sheet into one cell of row 3.
        {"a quote that never closes", "_id,_count\na,1\n\"b,2\nc,3\nd,4\n", ImportCode::MalformedSheet,
         "sheet GameItems row 3: a quote opens a cell that never closes"},
        {"a cell that is no UTF-8", "_id,_count\na,1\nChest_\xFF,2\n", ImportCode::MalformedSheet,
         "sheet GameItems row 3 column _id: the cell is no UTF-8 text"},
        {"a cell of an unknown column", "_id,_other\na,\xC0\n", ImportCode::MalformedSheet,
         "row 2 column _other: the cell is no UTF-8 text"},
        {"a header that is no UTF-8", "_id,_c\xFE\na,1\n", ImportCode::MalformedSheet, "row 1 column #2"},
    };
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        Put("GameItems", broken.text);
        Asset asset;
        // Several cases have a good row before the bad one. For this row to survive, the importer
        // has to hold its rows back until the whole sheet has been read.
        asset.Rows = {Row{}};
        asset.Rows[0]._id = "kept";
        const Runtime::LogCapture log;
        ExpectFailure(Fill(asset), log, broken);
        ASSERT_EQ(asset.Rows.size(), 1u) << "the failing table is left as it was";
        EXPECT_EQ(asset.Rows[0]._id, "kept");
    }
}

// Uses the game's own row types, as the check on card totals works on their card fields.
struct CardsAsset {
    std::vector<InventoryItems::LaboratoryItem> Laboratory;
    std::vector<InventoryItems::EquipmentItem> Weapons;
    HALVO_FIELDS(CardsAsset, HALVO_FIELD(Laboratory, "Laboratory"), HALVO_FIELD(Weapons, "Weapons"))
};

// The start-up linking sums the card amounts of these rows (per card currency, per slot list): a row that takes a
// sum past the 32-bit range is refused.
TEST_F(SheetImporterTest, ARowThatTakesACardTotalPastTheRangeIsRefused) {
    constexpr std::array<TableSheet, 2> CardSheets{{
        {TableType::LaboratoryItems, "Laboratory"},
        {TableType::AleshaWeapons, "Weapons"},
    }};
    // In the first case the bomb cards add up to 2147483000 + 1000 = 2147484000, above the limit
    // of 2147483647, so row 4 is named; the potion cards on row 3 have a total of their own. In
    // the second case, -2147483648 - 1 falls below the range at row 3.
    const BrokenCase cases[] = {
        {"one currency's total",
         "_id,_cardItemType,_amountCards\na,CurrencyBombCards,2147483000\n"
         "b,CurrencyPotionCards,2147483000\nc,CurrencyBombCards,1000\n",
         ImportCode::TotalTooLarge, "sheet LaboratoryItems row 4 column _amountCards"},
        {"below the range",
         "_id,_cardItemType,_amountCards\na,CurrencyBombCards,-2147483648\n"
         "b,CurrencyBombCards,-1\n",
         ImportCode::TotalTooLarge, "sheet LaboratoryItems row 3 column _amountCards"},
    };
    // The total is exactly the limit, 2147483647 + 0, which is allowed. This sheet therefore
    // causes no refusal in the loop, and the failures come from LaboratoryItems.
    Put("AleshaWeapons", "_id,_amountCards\nsword,2147483647\nsword,0\n");
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        Put("LaboratoryItems", broken.text);
        CardsAsset asset;
        const Runtime::LogCapture log;
        ExpectFailure(SheetImporter(_folder, CardSheets).Fill(asset), log, broken);
        EXPECT_TRUE(asset.Laboratory.empty());
    }

    // Totals within the range, one per currency, read; so does a slot list that reaches the range's end.
    Put("LaboratoryItems", "_id,_cardItemType,_amountCards\na,CurrencyBombCards,2147483000\n"
                           "b,CurrencyPotionCards,2147483000\nc,CurrencyBombCards,647\n");
    // The bomb cards now give 2147483000 + 647 = 2147483647, the largest total that fits. Adding
    // the potion cards to the same sum would have gone past it.
    CardsAsset asset;
    const auto filled = SheetImporter(_folder, CardSheets).Fill(asset);
    ASSERT_TRUE(filled.Ok()) << filled.message();
    EXPECT_EQ(asset.Laboratory.size(), 3u);
    EXPECT_EQ(asset.Weapons.size(), 2u);

    // One card more than fits: 2147483647 + 1. The laboratory sheet stays as written above and
    // still reads, so the refusal names AleshaWeapons.
    Put("AleshaWeapons", "_id,_amountCards\nsword,2147483647\nsword,1\n");
    const Runtime::LogCapture log;
    ExpectFailure(
        SheetImporter(_folder, CardSheets).Fill(asset), log,
        {"a slot list's total", "", ImportCode::TotalTooLarge, "sheet AleshaWeapons row 3 column _amountCards"});
}

TEST_F(SheetImporterTest, AnUnknownColumnWarnsAndTheOthersStillRead) {
    // Besides the unknown column, the header has a blank name over a blank cell, which is not
    // reported. Both still take up a place, so "2" has to land in _count as the fourth cell.
    Put("GameItems", "_id,_cuont,,_count\na,1,,2\n");
    Asset asset;
    const Runtime::LogCapture log;
    const auto filled = Fill(asset);
    ASSERT_TRUE(filled.Ok()) << filled.message();
    EXPECT_EQ(filled.value().unknownColumns, std::vector<std::string>{"GameItems: _cuont"});
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "sheet GameItems: unknown column _cuont"));
    ASSERT_EQ(asset.Rows.size(), 1u);
    EXPECT_EQ(asset.Rows[0]._count, 2);
}

TEST_F(SheetImporterTest, MissingEmptyAndHeaderOnlySheetsGiveEmptyTables) {
    // A file without even a header and one with nothing but a header both count as present: they
    // give empty tables and no warning.
    Put("GameItems", "");
    Put("Rewards", "_id,_extra\r\n");
    Asset asset;
    // The rows set here make a difference visible: the one in Rows has to go, since its sheet
    // exists and is empty, and the one in Untouched has to stay.
    asset.Rows = {Row{}};
    asset.Maybe.reset();
    asset.Untouched = {Row{}};
    const Runtime::LogCapture log;
    const auto filled = Fill(asset);
    ASSERT_TRUE(filled.Ok()) << filled.message();
    EXPECT_TRUE(asset.Rows.empty());
    EXPECT_TRUE(asset.Derived.empty());
    ASSERT_TRUE(asset.Maybe.has_value()) << "a missing sheet leaves an empty table, not an absent one";
    EXPECT_TRUE(asset.Maybe->empty());
    EXPECT_EQ(asset.Untouched.size(), 1u) << "a field no sheet names stays as it is";
    // Levels, Store, AleshaWeapons, IlyaArmors and StorylineMissions have no file: one warning each, nothing else.
    EXPECT_EQ(filled.value().missingSheets.size(), 5u);
    // Of the eight entries in Sheets, two have files here, and Heroes is not reported because its
    // path names a field this asset lacks; that leaves five.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 5u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "sheet Levels: no file"));
    // The path to a nested table is created even when its sheet has no file.
    EXPECT_EQ(asset.Groups.size(), 2u);
    EXPECT_EQ(asset.Groups[1].Slots.size(), 3u);
}

TEST_F(SheetImporterTest, ATableWithoutASheetReadsItsRowsFile) {
    // The second element has no _price, to show what a field that is left out ends up with.
    std::ofstream(_folder / "Sheetless.json", std::ios::binary) << R"([{"_offerId":"a","_price":3},{"_offerId":"b"}])";
    // A table that a sheet fills never reads a rows file.
    std::ofstream(_folder / "Offers.json", std::ios::binary) << R"([{"_offerId":"not read"}])";
    Put("Store", "OfferId\nsheet\n");
    Asset asset;
    // Has to disappear: the file's rows take the place of the old ones, so the size below is 2,
    // not 3.
    asset.Sheetless = {MarkedRow{"replaced", 1}};
    const auto filled = Fill(asset);
    ASSERT_TRUE(filled.Ok()) << filled.message();
    ASSERT_EQ(asset.Sheetless.size(), 2u);
    EXPECT_EQ(asset.Sheetless[0]._offerId, "a");
    EXPECT_EQ(asset.Sheetless[0]._price, 3);
    EXPECT_EQ(asset.Sheetless[1]._offerId, "b");
    EXPECT_EQ(asset.Sheetless[1]._price, 0) << "a field the element leaves out keeps the row's default";
    ASSERT_EQ(asset.Offers.size(), 1u);
    EXPECT_EQ(asset.Offers[0]._offerId, "sheet");
}

TEST_F(SheetImporterTest, ABrokenRowsFileFailsNamingFileAndElement) {
    // Elements count from 0, unlike sheet rows, so the second object is element 1. For text that
    // is no JSON, just the file name at the start of the message is checked.
    const BrokenCase cases[] = {
        {"element of the wrong type", R"([{"_offerId":"a"},{"_price":"many"}])", ImportCode::BadRowsFile,
         "Sheetless.json element 1: _price: expected integer"},
        {"no array", R"({"_offerId":"a"})", ImportCode::BadRowsFile, "Sheetless.json: expected an array of rows"},
        {"no JSON", "[{", ImportCode::BadRowsFile, "Sheetless.json: "},
    };
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        std::ofstream(_folder / "Sheetless.json", std::ios::binary | std::ios::trunc) << broken.text;
        Asset asset;
        // The first case has a good element before the bad one, so this row survives only if
        // nothing is stored until the whole file has been read.
        asset.Sheetless = {MarkedRow{"kept", 1}};
        const Runtime::LogCapture log;
        ExpectFailure(Fill(asset), log, broken);
        ASSERT_EQ(asset.Sheetless.size(), 1u) << "the failing table is left as it was";
        EXPECT_EQ(asset.Sheetless[0]._offerId, "kept");
    }
}

TEST_F(SheetImporterTest, AMissingFolderFails) {
    Asset asset;
    const Runtime::LogCapture log;
    // A folder that is not there refuses the whole import and logs an error, while a single
    // missing sheet just brings a warning.
    const auto filled = SheetImporter(_folder / "absent", Sheets).Fill(asset);
    EXPECT_EQ(filled.code(), ImportCode::NoSheetsFolder);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

TEST(SheetImporterPathTest, PathsThatDontFitTheAssetAreProgrammingErrors) {
    // Fixed is an array of slots, not a list of rows, so a sheet has nothing there to fill.
    const std::array<TableSheet, 1> notATable{{{TableType::GameItems, "Fixed"}}};
    const std::array<TableSheet, 1> noSuchStep{{{TableType::GameItems, "Groups[0].Nothing"}}};
    // Fixed has two elements, so 1 is its last index.
    const std::array<TableSheet, 1> beyondArray{{{TableType::GameItems, "Fixed[2].Items"}}};
    const std::array<TableSheet, 1> malformed{{{TableType::GameItems, "Groups[x]"}}};
    Asset asset;
    const fs::path folder = fs::temp_directory_path();
    // These three paths are well formed, and only the asset's type shows that they do not fit; the
    // error therefore comes from Fill.
    EXPECT_THROW((void)SheetImporter(folder, notATable).Fill(asset), std::logic_error);
    EXPECT_THROW((void)SheetImporter(folder, noSuchStep).Fill(asset), std::logic_error);
    EXPECT_THROW((void)SheetImporter(folder, beyondArray).Fill(asset), std::logic_error);
    // An index that is no number is refused while the importer is built, before there is an asset
    // to compare with, and with a different exception type.
    EXPECT_THROW(SheetImporter(folder, malformed), std::invalid_argument);
}

} // namespace
} // namespace Metagame::MetagameTablesData::Import::Testing
