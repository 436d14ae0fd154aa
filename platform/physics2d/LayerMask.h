#pragma once

#include <initializer_list>
#include <string_view>

namespace Engine::Physics2D {

// The engine's 32 physics layers. The project names the first 14; the rest are unnamed. A mask is an int with
// bit i set for layer i.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;

    // Index of the named layer, or -1 when no layer has that name (also for "").
    static int NameToLayer(std::string_view name);
    // Name of a layer; "" for an unnamed layer or an index outside 0..31.
    static std::string_view LayerToName(int layer);
    // Mask of the named layers; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1; }
};

} // namespace Engine::Physics2D
