/*
 * Checks the fixed table of layer names and the bit masks built from it, including names and
 * numbers that are not in the table.
 */
#include "platform/physics2d/LayerMask.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

using Engine::Physics2D::LayerMask;

namespace {

// The position in this array is the layer number, so the order matters: "Terrains" is 2 and
// "PlayerWeapon" is 13.
constexpr std::array<std::string_view, 14> kLayers = {
    "Default", "Destructibles", "Terrains",     "Player",      "PlayerFoot", "Platforms",  "Enemies",
    "Traps",   "ThrowTraps",    "UnitObstacle", "EnemyWeapon", "Hooks",      "PlayerHang", "PlayerWeapon"};

TEST(LayerMaskTest, NamedLayersMapBothWays) {
    for (int i = 0; i < static_cast<int>(kLayers.size()); ++i) {
        EXPECT_EQ(LayerMask::NameToLayer(kLayers[static_cast<std::size_t>(i)]), i);
        EXPECT_EQ(LayerMask::LayerToName(i), kLayers[static_cast<std::size_t>(i)]);
    }
}

TEST(LayerMaskTest, UnknownNamesAndLayersAreMissing) {
    // Names must match exactly, including case and trailing spaces.
    for (std::string_view name : {"", "terrains", "Water", "Player "})
        EXPECT_EQ(LayerMask::NameToLayer(name), -1) << name;
    // 14 and 31 fit in a mask but have no name; -1 and 32 lie outside it.
    for (int layer : {-1, 14, 31, 32})
        EXPECT_EQ(LayerMask::LayerToName(layer), "") << layer;
}

TEST(LayerMaskTest, MaskHasTheBitsOfTheNamedLayersOnly) {
    EXPECT_EQ(LayerMask::GetMask("Terrains", "Platforms"), (1 << 2) | (1 << 5));
    // The unknown name adds no bit and doesn't spoil the others: 8192 + 1.
    EXPECT_EQ(LayerMask::GetMask({"PlayerWeapon", "Nowhere", "Default"}), (1 << 13) | 1);
    EXPECT_EQ(LayerMask::GetMask("Nowhere"), 0);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask("Hooks"), 11));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::GetMask("Hooks"), 12));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kAllLayers, -1));
}

} // namespace
