/*
 * Pins the text terms that the purchase messages in the source tree's content folder carry, and
 * what a handle to them answers once the resources are reset. SetUp registers the types and sets
 * the content path before a test body calls Load, and the resources are reset on both sides of a
 * test.
 */
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Metagame::Offers::PurchaseMessages;

class PurchaseMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::ResetForTests();
        Metagame::Offers::RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    }
    void TearDown() override { Engine::Resources::ResetForTests(); }

    // Constructed before SetUp and destroyed after TearDown, so it spans both resets.
    Engine::TestDataRoot root;
};

TEST_F(PurchaseMessagesTest, TheShippedAssetGivesEachMessagesTerms) {
    auto* messages = Engine::Resources::Load<PurchaseMessages>(std::string(PurchaseMessages::resourcePath));
    ASSERT_NE(messages, nullptr);
    const struct {
        const char* name;
        Halvo::Support::DialogMessage message;
        const char* text;
    } cases[] = {
        {"successPurchase", messages->successPurchase(), "Offers/SuccessPurchase"},
        {"noInternetAccess", messages->noInternetAccess(), "Popups/NoInternet"},
        {"purchaseError", messages->purchaseError(), "Offers/PurchaseError"},
        {"noProduct", messages->noProduct(), "Offers/NoProduct"},
        {"purchaseFailFormat", messages->purchaseFailFormat(), "Offers/PurchaseFailFormat"},
    };
    for (const auto& c : cases) {
        // The text must match exactly, while a title only has to be non-empty, so rewording a
        // title term does not break this test.
        EXPECT_EQ(c.message.text, c.text) << c.name;
        EXPECT_FALSE(c.message.title.empty()) << c.name;
    }
    EXPECT_TRUE(PurchaseMessages().purchaseError().text.empty()) << "an unset message has empty terms";
}

TEST_F(PurchaseMessagesTest, TheUiControllersHandleAnswersUntilTheAssetIsGone) {
    auto* messages = Engine::Resources::Load<PurchaseMessages>(std::string(PurchaseMessages::resourcePath));
    ASSERT_NE(messages, nullptr);
    const auto handle = messages->Handle();
    EXPECT_EQ(handle->purchaseError().text, "Offers/PurchaseError");
    Engine::Resources::ResetForTests();
    // Only the handle is used after the reset, not the raw messages pointer: the call that gave
    // "Offers/PurchaseError" now gives an empty term.
    EXPECT_TRUE(handle->purchaseError().text.empty());
}

} // namespace
