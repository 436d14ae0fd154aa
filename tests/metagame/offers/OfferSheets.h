/*
 * Writes CSV text for the three offer sheets into a test folder and runs the import over it, so
 * that tests can state their rows inline. TryImport hands back the result with its error, while
 * Import expects success. Each header ends in a newline, so rows can be appended to it directly.
 */
#pragma once

#include "metagame/offers/OffersSheetsImport.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace OffersTest {

using Metagame::Offers::OffersSheetsImport;

inline constexpr const char* OffersHeader =
    "activeFlag,autoOpenFlag,_id,_category,_title,_icon,_prefabName,_duration,_weight,_creatorType,"
    "_forceToShowRightSide,itemsIdsString,configString,conditionsString\n";
inline constexpr const char* ItemsHeader = "_id,_billingProductId,_discount,itemsString\n";
inline constexpr const char* ProductsHeader = "productId,productIDAppstore,productIDGooglePlay,productType\n";

// Offer sheets written into a temporary folder and imported as the pack imports them; the sheets not given hold
// their header only.
struct OfferSheets {
    Engine::TestDataRoot root;

    using Result = Runtime::Result<OffersSheetsImport::Imported, Metagame::MetagameTablesData::Import::ImportCode>;

    Result TryImport(const std::string& offers, const std::string& items = ItemsHeader,
                     const std::string& products = ProductsHeader) {
        // All three sheets are written on each call, so one that is not given goes back to its
        // header.
        Write("OffersConfig.csv", offers);
        Write("OffersItemsConfig.csv", items);
        Write("BillingProductsConfig.csv", products);
        return OffersSheetsImport::Import(root.path());
    }

    OffersSheetsImport::Imported Import(const std::string& offers, const std::string& items = ItemsHeader,
                                        const std::string& products = ProductsHeader) {
        Result imported = TryImport(offers, items, products);
        EXPECT_TRUE(imported.Ok()) << imported.message();
        // A failure has been recorded by now; the empty value lets the caller go on, so callers
        // assert on what they read from it.
        return imported.Ok() ? std::move(imported).value() : OffersSheetsImport::Imported{};
    }

    void Write(const std::string& name, const std::string& text) {
        // ASSERT_TRUE returns from the function it stands in, so Write has to be void, and a
        // failed write does not end its caller.
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(root.path() / name, text).Ok());
    }
};

} // namespace OffersTest
