#pragma once

#include "metagame/promocode/LibraryPanelState.h"

#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <string>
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

class EnterPromoCodeButton;
class IPromoCodeRoot;
class LibraryButtonStatePanel;
class PromoCodeController;
class SharePromoButton;

using Halvo::Game::Patterns::Injectors::IInject;

// What the library building's panel does with the promo codes, over the views a panel shows them in (the code,
// the entry field, the entered-today text), which a concrete panel gives. Its services come from the PanelInjector
// above it.
class LibraryBuildingPanel : public Engine::Component,
                             public IInject<PromoCodeController*>,
                             public IInject<Inventory::Inventory*>,
                             public IInject<const std::vector<MetagameTablesData::PromoDailyRewardsConfig>*>,
                             public IInject<IPromoCodeRoot*>,
                             public IInject<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>,
                             public IInject<const MetagameTablesData::MetagameData*>,
                             public IInject<UI::Metagame::Windows::MainWindow::SimpleDialog*> {
public:
    // A refresh of the library building while its content is unlocked: the introduction once the building is
    // unlocked, a new code after a day change, the code and the day's counts.
    void Refresh(bool buildingUnlocked);
    // The enter button: a refused code opens the error dialog, whose OK clears the field. An accepted one opens
    // its chest (drawn before the code is recorded: a code whose level has no chest is refused unused, logged),
    // adds it, and with the day's first code raises the library.
    void EnterPromo();
    // Every edit of the field: the enter button is on while a code may be entered and the field has text.
    void RefreshEnterButton();
    // The time to the next code, "hh:mm:ss".
    std::string RefreshTimeText() const;

    void Inject(PromoCodeController* controller) override;
    void Inject(Inventory::Inventory* inventory) override { _inventory = inventory; }
    void Inject(const std::vector<MetagameTablesData::PromoDailyRewardsConfig>* rewards) override {
        _dailyRewards = rewards;
    }
    void Inject(IPromoCodeRoot* root) override { _root = root; }
    void Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* window) override;
    void Inject(const MetagameTablesData::MetagameData* metagameData) override { _metagameData = metagameData; }
    void Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog) override;

    HALVO_FIELDS(LibraryBuildingPanel, HALVO_FIELD(_libraryItemId, "_libraryItemId"),
                 HALVO_FIELD(_errorTitle, "_errorTitle"), HALVO_FIELD(_repetitionText, "_repetitionText"),
                 HALVO_FIELD(_wrongCodeText, "_wrongCodeText"), HALVO_FIELD(_statePanel, "_statePanel"),
                 HALVO_FIELD(_enterButton, "_enterButton"), HALVO_FIELD(_shareButton, "_shareButton"))

protected:
    // The views.
    virtual std::string EnteredCode() const = 0;
    virtual void ClearEnteredCode() = 0;
    virtual void ShowCode(const std::string& code) = 0;
    virtual void ShowEnteredToday(std::int32_t entered, std::int32_t allowed) = 0;

    void Awake() override;

private:
    const MetagameTablesData::PromoDailyRewardsConfig* RewardRow() const;

    std::string _libraryItemId = "Building_Library";
    std::string _errorTitle;
    std::string _repetitionText;
    std::string _wrongCodeText;
    Engine::ObjectRef<LibraryButtonStatePanel> _statePanel;
    Engine::ObjectRef<EnterPromoCodeButton> _enterButton;
    Engine::ObjectRef<SharePromoButton> _shareButton;

    Engine::ObjectRef<PromoCodeController> _controller;
    Inventory::Inventory* _inventory = nullptr;
    const std::vector<MetagameTablesData::PromoDailyRewardsConfig>* _dailyRewards = nullptr;
    IPromoCodeRoot* _root = nullptr;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> _chestOpeningWindow;
    const MetagameTablesData::MetagameData* _metagameData = nullptr;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    Runtime::ScopedSubscription _stateChanged;
};

} // namespace Metagame::PromoCode
