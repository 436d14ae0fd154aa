/*
 * Checks how user identities split into provider and id and format back, and how provider types
 * map to their shortcuts and back. Both tests walk a table, so covering another form usually takes
 * one more row.
 */
#include "services/auth/HalvoUser.h"
#include "services/auth/AuthProviderSelector.h"

#include <gtest/gtest.h>

namespace {

using namespace Halvo::Auth;

TEST(HalvoUserTest, ParseAndFormatTable) {
    struct Case {
        const char* text;
        const char* provider;
        const char* id;
        const char* formatted;
    };
    // The first colon splits the text, so "Vk:7:extra" keeps "7:extra" as its id. Without a colon
    // the whole text is the id, and formatting adds a leading colon, so "no-colon" does not come
    // back unchanged.
    const Case cases[] = {
        {"G:1234", "G", "1234", "G:1234"},
        {"Vk:7:extra", "Vk", "7:extra", "Vk:7:extra"},
        {"no-colon", "", "no-colon", ":no-colon"},
        {":12345", "", "12345", ":12345"},
        {"Fb:", "Fb", "", "Fb:"},
        {"", "", "", ":"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HalvoUser user = HalvoUser::Parse(c.text);
        EXPECT_EQ(user.provider, c.provider);
        EXPECT_EQ(user.id, c.id);
        EXPECT_EQ(user.FormatWithProvider(), c.formatted);
    }
}

TEST(HalvoUserTest, ShortcutsMapBothWays) {
    struct Case {
        AuthProviderType type;
        const char* shortcut;
    };
    const Case cases[] = {{AuthProviderType::MobileServices, "em"},
                          {AuthProviderType::Vk, "Vk"},
                          {AuthProviderType::Google, "G"},
                          {AuthProviderType::Facebook, "Fb"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AuthProviderSelector::GetProviderShortcut(c.type), c.shortcut);
        EXPECT_EQ(AuthProviderSelector::GetProviderByShortcut(c.shortcut), c.type);
        EXPECT_EQ(AuthProviderSelector::GetProviderByUser(HalvoUser(c.shortcut, "1")), c.type);
    }
    EXPECT_EQ(AuthProviderSelector::GetProviderShortcut(AuthProviderType::Default), "");
    // A value without a shortcut gives an empty text and is not an error.
    EXPECT_EQ(AuthProviderSelector::GetProviderShortcut(static_cast<AuthProviderType>(9)), "");
    // Lookup is case-sensitive and needs the exact shortcut: neither "g" nor "Google" finds
    // Google, and both fall back to Default.
    for (const char* unknown : {"", "g", "VK", "Google"})
        EXPECT_EQ(AuthProviderSelector::GetProviderByShortcut(unknown), AuthProviderType::Default) << unknown;
}

} // namespace
