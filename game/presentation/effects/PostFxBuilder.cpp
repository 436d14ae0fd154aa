/*
 * Passes the "postFx" setting on to the effects builder, provided both references are set.
 */
#include "game/presentation/effects/PostFxBuilder.h"

#include "data/root/UserSettingsConfig.h"

namespace Gfx {

void PostFxBuilder::UserSettingsOnApply() {
    if (_userSettings && _postProcessBuilder)
        _postProcessBuilder->SetEnableFx(settings().postFx);
}

} // namespace Gfx
