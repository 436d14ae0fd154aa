/*
 * Applies the background setting to the listed layers, leaving them untouched without user
 * settings.
 */
#include "game/presentation/effects/BackgroundFxBuilder.h"

#include "data/root/UserSettingsConfig.h"

namespace Gfx {

void BackgroundFxBuilder::UserSettingsOnApply() {
    if (_userSettings)
        SetActiveAll(_background, settings().background);
}

} // namespace Gfx
