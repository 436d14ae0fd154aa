#pragma once

#include "metagame/offers/ChestsByAdsProgress.h"
#include "metagame/offers/IntAnimator.h"
#include "metagame/offers/OffersChestButton.h"
#include "metagame/offers/OffersChestSkin.h"
#include "metagame/offers/OffersChestStatus.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

// One chest of an offer page: its look, its press area, its progress bar and the animator that shows its status.
class OffersChest : public Engine::Component {
public:
    ChestsByAdsProgress* progress() const { return _progress.Get(); }
    OffersChestButton* chestButton() const { return _chestButton.Get(); }
    OffersChestSkin* skin() const { return _skin.Get(); }

    // Hands the status to the animator.
    void SetStatus(OffersChestStatus status);
    static OffersChestStatus GetStatus(OffersChestStatus status) { return status; }
    // The status last set.
    OffersChestStatus status() const { return _status; }

    void SetParts(IntAnimator* intAnimator, OffersChestButton* chestButton, ChestsByAdsProgress* progress,
                  OffersChestSkin* skin);

    HALVO_FIELDS(OffersChest, HALVO_FIELD(_intAnimator, "_intAnimator"), HALVO_FIELD(_chestButton, "_chestButton"),
                 HALVO_FIELD(_progress, "_progress"), HALVO_FIELD(_skin, "_skin"))

private:
    Engine::ObjectRef<IntAnimator> _intAnimator;
    Engine::ObjectRef<OffersChestButton> _chestButton;
    Engine::ObjectRef<ChestsByAdsProgress> _progress;
    Engine::ObjectRef<OffersChestSkin> _skin;
    OffersChestStatus _status = OffersChestStatus::None;
};

} // namespace Metagame::Offers
