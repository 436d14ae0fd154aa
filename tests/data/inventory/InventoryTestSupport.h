/*
 * Supplies the fixture for the inventory tests: a real Inventory over empty saved models and the
 * sample tables, with doubles for the dialogs and the price utilities. A test calls Init or
 * InitQuiet first, since building the fixture only constructs the inventory. Analytics go to a
 * recording back end, and Drain ticks the world and hands over what has arrived. The tables are
 * one shared instance for the whole test program, while the models and doubles are new for each
 * test.
 */
#pragma once

#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"
#include "data/import/MetagameDataImport.h"
#include "data/inventory/Inventory.h"

#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Application.h"
#include "services/analytics/HalvoAnalytics.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Inventory::Testing {

using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::InventoryItems::InventoryItem;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

using Reported = Halvo::Testing::ReportedEvent;
using Halvo::Testing::RecordingBackEnd;

// The map's dialogs: each simple dialog waits for the test's answer.
class DialogsDouble final : public IInventoryDialogProvider {
public:
    struct Shown {
        DialogText title;
        DialogText text;
        Halvo::Core::Asyncs::PromiseCompletionSource<bool> answer;
    };

    // The three texts are fixed keys, so a test can tell which one the inventory chose.
    DialogText GetShortMoneyText() const override { return {"short_money"}; }
    DialogText GetNotEnoughResourcesText() const override { return {"not_enough"}; }
    DialogText GetAdditionalPurchaseText() const override { return {"additional_purchase"}; }
    Halvo::Core::Asyncs::Promise<bool> OpenSimpleDialog(const DialogText& title, const DialogText& text) override {
        // The promise comes from the stored entry, so the answer a test sets on `simple` reaches
        // the caller that is waiting for it.
        simple.push_back({title, text, {}});
        return simple.back().answer.promise();
    }
    void OpenShortMoneyDialog(const DialogText& text) override { shortMoney.push_back(text); }

    static std::string Param(const DialogText& text, const char* name) {
        const auto* value = text.parameters.Find(name);
        return value == nullptr ? std::string("<none>") : value->text;
    }

    std::vector<Shown> simple;
    std::vector<DialogText> shortMoney;
};

// The UI's price utilities as they behave: "60 Gold" texts, shortages in price order, emeralds rounded up.
class PriceUtilsDouble final : public IInventoryPriceUtils {
public:
    // Joins the currencies with spaces in price order: 60 gold and 5 metal give "60 Gold 5 Metal",
    // and an empty price gives an empty text.
    std::string GetPriceText(const Price& price) const override {
        std::string text;
        for (const PriceCurrency& currency : price.Currencies()) {
            text += (text.empty() ? "" : " ") + std::to_string(currency.Count()) + " " +
                    Runtime::EnumName(currency.GetCurrencyType());
        }
        return text;
    }
    std::string GetShortPriceText(const Price& price, const IPriceInventory& inventory) const override {
        return GetPriceText(Short(price, inventory));
    }
    // Picks the one currency with the largest shortage by plain count, without exchange rates: 40
    // gold and 5 metal missing give 40 gold. On a tie the first in price order stays, and nothing
    // missing gives nullopt.
    std::optional<Price> GetShortCurrencyPrice(const Price& price, const IPriceInventory& inventory) const override {
        std::optional<PriceCurrency> largest;
        const Price missing = Short(price, inventory);
        for (const PriceCurrency& currency : missing.Currencies()) {
            if (currency.Count() >= 1 && (!largest || currency.Count() > largest->Count())) {
                largest = currency;
            }
        }
        return largest ? std::optional<Price>(Price(*largest)) : std::nullopt;
    }
    // Converts the whole price it is given, not just the missing part. The rate is units per
    // emerald, and each currency is rounded up by itself: at a rate of 100, 250 and 110 units cost
    // 3 + 2 = 5 emeralds, not 4.
    Price GetExchangePrice(const Price& price, const IPriceInventory& inventory) const override {
        std::int32_t emeralds = 0;
        bool any = false;
        for (const PriceCurrency& currency : price.Currencies()) {
            const float rate = inventory.GetExchangeRate(currency.GetCurrencyType());
            // A rate of zero means the currency cannot be exchanged; it is skipped, which also
            // avoids the division. If no currency has a rate, the result is an empty price and not
            // one of zero emeralds.
            if (rate != 0.0f) {
                any = true;
                emeralds += static_cast<std::int32_t>(std::ceil(currency.Count() / rate));
            }
        }
        return any ? Price(PriceCurrency(CurrencyType::Emerald, emeralds)) : Price();
    }

private:
    static Price Short(const Price& price, const IPriceInventory& inventory) {
        Price missing;
        for (const PriceCurrency& currency : price.Currencies()) {
            const InventoryItem* held = inventory.GetItemByCurrencyType(currency.GetCurrencyType());
            // A currency without an entry counts as zero held. With 20 of 60 gold held, 40 is
            // missing; a currency that is fully covered is left out.
            const std::int32_t count = held == nullptr ? 0 : held->Count();
            if (count < currency.Count()) {
                missing.Currencies().emplace_back(currency.GetCurrencyType(), currency.Count() - count);
            }
        }
        return missing;
    }
};

// The sample game tables, imported from the repository's sheets once per test program and linked as at start-up.
inline MetagameData& SampleTables() {
    // The first call runs the import and later calls reuse the result, so a change a test makes to
    // the tables stays visible to the tests after it. The parser is a local that lasts through the
    // import and InitBaseData.
    static std::unique_ptr<MetagameData> tables = [] {
        MetagameTablesData::RegisterTypes();
        TablesTest::PriceParserStandIn parser;
        auto imported = MetagameTablesData::Import::MetagameDataImport::Import(std::filesystem::path(BuildPaths::SourceDir) /
                                                                               "tables/MetagameData");
        EXPECT_TRUE(imported.Ok()) << imported.message();
        std::unique_ptr<MetagameData> data = std::move(imported.value().data);
        data->InitBaseData(nullptr);
        return data;
    }();
    return *tables;
}

// A new player's inventory over the sample tables, its saved models and the recorded analytics.
class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() { received = RecordingBackEnd::Install(); }

    void Init(bool withDialogs = false) {
        // Without dialogs the inventory gets null for both providers, so a test that expects a
        // dialog must pass true.
        inventory.Initialization(progress, tables, upgrades, storyline, research, withDialogs ? &dialogs : nullptr,
                                 withDialogs ? &priceUtils : nullptr);
    }
    // Init, with the start-up reports dispatched and forgotten.
    void InitQuiet(bool withDialogs = false) {
        Init(withDialogs);
        Drain();
    }
    std::vector<Reported> Drain() {
        // Reports are dispatched by a tick, so this comes before reading the list.
        world.Tick();
        std::vector<Reported> events = std::move(*received);
        // The back end keeps writing to this same vector, so it is emptied in place; after the
        // move its content is unspecified until it is cleared.
        received->clear();
        return events;
    }
    // The id must already have an entry; a missing one is reported by name.
    InventoryItem& Entry(const std::string& id) {
        InventoryItem* entry = inventory.GetItem(id);
        EXPECT_NE(entry, nullptr) << id;
        return *entry;
    }
    std::int32_t Count(const std::string& id) const { return model.CountById(id); }
    // Sets a held count without hooks or reports.
    void Hold(const std::string& id, std::int32_t count) {
        InventoryItem& entry = Entry(id);
        // Add takes a difference: from 1 held to 4 wanted it adds 3, and a lower target gives a
        // negative amount.
        entry.Add(count - entry.Count());
    }

    // Members are built in this order and destroyed in reverse: the world comes before everything
    // that uses it, and the inventory comes last, so it goes before the models it works on.
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    std::shared_ptr<std::vector<Reported>> received;
    MetagameData& tables = SampleTables();
    InventoryModel model;
    GameProgressModel progress;
    UpgradeStatisticsModel upgrades;
    StorylineStatisticsModel storyline;
    Laboratory::ResearchModel research;
    DialogsDouble dialogs;
    PriceUtilsDouble priceUtils;
    Inventory inventory{model};
};

} // namespace Metagame::Inventory::Testing
