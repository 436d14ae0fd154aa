/*
 * Translates game layers to engine layer indices through a table filled once by name, so later
 * lookups are plain array reads.
 */
#include "game/sources/utilites/PhysicsUtils.h"

#include "platform/physics2d/LayerMask.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Assets::Sources::Game::Utilites {
namespace {

constexpr std::size_t kLayerCount = static_cast<std::size_t>(GameLayer::Count);

std::array<int, kLayerCount> Init() {
    std::array<int, kLayerCount> layers{};
    // The position in the table is the member's value, so the layers must stay numbered from 0
    // without gaps, with Count last.
    for (std::size_t i = 0; i < kLayerCount; ++i)
        layers[i] = Engine::Physics2D::LayerMask::NameToLayer(Runtime::EnumName(static_cast<GameLayer>(i)));
    return layers;
}

} // namespace

int PhysicsUtils::GetLayer(GameLayer gameLayer) {
    static const std::array<int, kLayerCount> layers = Init();
    const auto index = static_cast<std::size_t>(gameLayer);
    // Count is 14 and fails this test; a negative value becomes a huge index in the unsigned cast
    // and fails it too.
    if (index >= kLayerCount)
        throw std::out_of_range("PhysicsUtils::GetLayer: " + std::string(Runtime::EnumName(gameLayer)) +
                                " is not a layer; pass one of Default .. PlayerWeapon");
    return layers[index];
}

} // namespace Assets::Sources::Game::Utilites
