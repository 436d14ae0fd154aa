/*
 * Compares three ways of dealing with a key that may be absent: AddIfNot writes a value given up
 * front, GetOrAdd stores one made on demand and returns it, and GetOrDefault reads without
 * storing. Ordered and unordered maps are both used.
 */
#include "core/utils/DictionaryExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Halvo::Core {
namespace {

using namespace DictionaryExtension;

TEST(DictionaryExtensionTest, AddIfNotKeepsAPresentValue) {
    std::map<std::string, int> dictionary{{"a", 1}};
    AddIfNot(dictionary, "a", 5);
    AddIfNot(dictionary, "b", 2);
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(DictionaryExtensionTest, GetOrAddStoresOnlyForAnAbsentKey) {
    std::unordered_map<int, std::string> dictionary{{1, "one"}};
    int constructed = 0;
    // Counts its own calls, which shows that a present key does not run the factory. The arguments
    // after the factory are handed on to it.
    auto make = [&](const std::string& prefix, int n) {
        ++constructed;
        return prefix + std::to_string(n);
    };

    EXPECT_EQ(GetOrAdd(dictionary, 1, make, "n", 1), "one");
    EXPECT_EQ(constructed, 0);
    EXPECT_EQ(GetOrAdd(dictionary, 2, make, "n", 2), "n2");
    EXPECT_EQ(GetOrAdd(dictionary, 3, [] { return std::string("three"); }), "three");
    // Without a factory an absent key gets an empty string. The result is a reference into the
    // map, so the append changes the stored value.
    GetOrAdd(dictionary, 4) += "four";
    EXPECT_EQ(constructed, 1);
    EXPECT_EQ(dictionary, (std::unordered_map<int, std::string>{{1, "one"}, {2, "n2"}, {3, "three"}, {4, "four"}}));
}

TEST(DictionaryExtensionTest, GetOrDefaultStoresNothing) {
    std::map<std::string, std::shared_ptr<int>> references{{"a", std::make_shared<int>(1)}};
    EXPECT_EQ(*GetOrDefault(references, "a"), 1);
    EXPECT_EQ(GetOrDefault(references, "b"), nullptr);

    std::map<std::string, int> values{{"a", 1}};
    EXPECT_EQ(GetOrDefault(values, "a", 9), 1);
    EXPECT_EQ(GetOrDefault(values, "b", 9), 9);
    // A lookup with operator[] would have inserted "b" and made this 2.
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(references.size(), 1u);
}

} // namespace
} // namespace Halvo::Core
