#pragma once

#include "metagame/offers/IChildrenInjector.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
class IChestOpeningWindow;
} // namespace UI::Metagame::Windows::MainWindow
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
class PromoDailyRewardsConfig;
} // namespace Metagame::MetagameTablesData

namespace Metagame::PromoCode {

class IPromoCodeRoot;
class PromoCodeController;

// Hands the library panel's parts below it what they use: the controller, the inventory, the daily reward rows,
// the map scene root and the tables the controller gives at its initialisation (the tables come from a content
// package, which the scene cannot name), and the chest-opening window and simple dialog set in the scene.
class PanelInjector final : public Engine::Component, public Offers::IChildrenInjector {
public:
    using DailyRewards = std::vector<MetagameTablesData::PromoDailyRewardsConfig>;

    // Keeps the controller's services, then injects into its own object's hierarchy.
    void Inject(PromoCodeController* controller, const DailyRewards* dailyRewards, Inventory::Inventory* inventory,
                IPromoCodeRoot* root, const MetagameTablesData::MetagameData* metagameData);
    // Each service in turn to every component under `component` that accepts it, inactive ones included.
    void Inject(Engine::Component* component) override;

    // Editor values.
    void SetChestOpeningWindow(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* window);
    void SetSimpleDialog(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog);

    HALVO_FIELDS(PanelInjector, HALVO_FIELD(_chestOpeningWindow, "_chestOpeningWindow"),
                 HALVO_FIELD(_simpleDialog, "_simpleDialog"))

private:
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> _chestOpeningWindow;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;

    PromoCodeController* _controller = nullptr;
    const DailyRewards* _dailyRewards = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    IPromoCodeRoot* _root = nullptr;
    const MetagameTablesData::MetagameData* _metagameData = nullptr;
};

} // namespace Metagame::PromoCode
