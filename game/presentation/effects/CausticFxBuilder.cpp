/*
 * Carries the caustics setting over to the camera group and the materials each time settings are
 * applied, provided user settings exist.
 */
#include "game/presentation/effects/CausticFxBuilder.h"

#include "data/root/UserSettingsConfig.h"

namespace Gfx {

void CausticFxBuilder::UserSettingsOnApply() {
    if (!_userSettings)
        return;
    const bool on = settings().causticFx;
    if (causticCameraGroup)
        causticCameraGroup->SetActive(on);
    for (const auto& material : materials) {
        // Empty slots and materials without the toggle property are passed over, keyword included.
        if (!material || !material->HasProperty(_causticToggleName))
            continue;
        material->SetFloat(_causticToggleName, on ? 1.0f : 0.0f);
        if (on)
            material->EnableKeyword(_causticToggleKeyword);
        else
            material->DisableKeyword(_causticToggleKeyword);
    }
}

} // namespace Gfx
