/*
 * Gives each live particle system of the mark one start colour, chosen by hero index.
 */
#include "ui/map/StorylineMissionView.h"

namespace UI::Map {

void StorylineMissionView::SetParticleSystemColoring(std::vector<Engine::Render::ParticleSystem*> systems) {
    _particleSystemColoring.assign(systems.begin(), systems.end());
}

void StorylineMissionView::SetColorByHeroIndex(std::int32_t heroIndex) {
    // With three colours, 0 to 2 pass; -1 and 3 return before anything is touched.
    if (heroIndex < 0 || heroIndex >= static_cast<std::int32_t>(_heroColors.size()))
        return;
    for (const auto& ref : _particleSystemColoring)
        if (auto* system = ref.Get())
            system->main().startColor = _heroColors[static_cast<std::size_t>(heroIndex)];
}

} // namespace UI::Map
