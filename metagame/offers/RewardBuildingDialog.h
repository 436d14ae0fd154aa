/*
 * Declares the dialog that RewardController opens for a granted mining building. The scene
 * supplies its parts as object references, and one ShowDialog call fills them and waits for the
 * player's answer.
 */
#pragma once

#include "metagame/offers/BuildingViewSwitcher.h"
#include "metagame/offers/RedirectMapping.h"

#include "core/asyncs/Promise.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/Fader.h"

#include <functional>
#include <optional>
#include <string>

namespace Metagame::MetagameTablesData::InventoryItems {
class MiningBuildingItem;
}

namespace Metagame::Offers {

// Shows a granted mining building at its level, behind the fader, until its ok or close button is used.
class RewardBuildingDialog : public Engine::Component {
public:
    // Returns the button result and leaves following the redirect to the caller: here the redirect
    // only gives the ok button its title. An empty initAction is skipped.
    Halvo::Core::Asyncs::Promise<UI::Dialogs::DialogResult>
    ShowDialog(const MetagameTablesData::InventoryItems::MiningBuildingItem& buildingViewData,
               const std::optional<RedirectMapping>& redirect, std::function<void()> initAction);

    // False also when no dialog is set.
    bool isPending() const;

    HALVO_FIELDS(RewardBuildingDialog, HALVO_FIELD(_rewardDialog, "_rewardDialog"),
                 HALVO_FIELD(_buildingView, "_buildingView"), HALVO_FIELD(_okButtonText, "_okButtonText"),
                 HALVO_FIELD(_defaultOkButtonText, "_defaultOkButtonText"), HALVO_FIELD(_fader, "_fader"))

private:
    // Required: ShowDialog throws without it.
    Engine::ObjectRef<UI::Dialogs::DialogOkClose> _rewardDialog;
    // Receives the building's ID and level on each show.
    Engine::ObjectRef<BuildingViewSwitcher> _buildingView;
    Engine::ObjectRef<Engine::UI::LocalizedText> _okButtonText;
    // The term.
    std::string _defaultOkButtonText;
    // Optional: without it the dialog opens with no fade.
    Engine::ObjectRef<UI::Dialogs::Fader> _fader;
};

} // namespace Metagame::Offers
