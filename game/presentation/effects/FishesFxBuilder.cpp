/*
 * Shows or hides the listed fishes by the setting, once a settings record is set.
 */
#include "game/presentation/effects/FishesFxBuilder.h"

#include "data/root/UserSettingsConfig.h"

namespace Gfx {

void FishesFxBuilder::UserSettingsOnApply() {
    if (_userSettings)
        SetActiveAll(fishes, settings().fishes);
}

} // namespace Gfx
