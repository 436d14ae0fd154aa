#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <vector>

namespace UI::Map {

// The ready mark of a playable story point, coloured for the mission's hero.
class StorylineMissionView : public Engine::Component {
public:
    // Outside the colour list the mark keeps its template's colours.
    void SetColorByHeroIndex(std::int32_t heroIndex);

    void SetHeroColors(std::vector<Engine::Color> colors) { _heroColors = std::move(colors); }
    void SetParticleSystemColoring(std::vector<Engine::Render::ParticleSystem*> systems);

    HALVO_FIELDS(StorylineMissionView, HALVO_FIELD(_heroColors, "_heroColors"),
                 HALVO_FIELD(_particleSystemColoring, "_particleSystemColoring"))

private:
    std::vector<Engine::Color> _heroColors;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _particleSystemColoring;
};

} // namespace UI::Map
