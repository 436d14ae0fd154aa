/*
 * Runs a tab of building panels in which _index picks the one on view. Start hands the panels a
 * refresher hook and a reselect callback. Those callbacks, the next and previous steps and an Open
 * with a production state all lead to Select, which opens the chosen panel, closes the others and
 * reports the choice.
 */
#include "ui/metagame/ProductionWindow.h"

#include "ui/metagame/CheckWindowOpenedInfo.h"
#include "ui/metagame/IEntitySetter.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/OpenWindowInfo.h"

#include <stdexcept>
#include <utility>

namespace UI::Metagame::Windows::MainWindow {

void ProductionWindow::SetBuildingNames(Engine::UI::LocalizedText* left, Engine::UI::LocalizedText* right) {
    _leftBuildingName = left;
    _rightBuildingName = right;
}

void ProductionWindow::Start() {
    _metaGameUIController = GetComponentInParent<MetaGameUIController>();
    // The callbacks outlive this call, so they hold references that are tested on use; once the
    // controller or window is gone they do nothing.
    Engine::ObjectRef<MetaGameUIController> controller = _metaGameUIController;
    Engine::ObjectRef<ProductionWindow> self(this);
    for (const auto& ref : _panels) {
        auto* panel = ref.Get();
        if (!panel)
            continue;
        panel->Init(
            [controller](OperationType operation, ::Metagame::EntityType type, EntityRefresher refresher) {
                if (auto* live = controller.Get())
                    live->RegisterEntityRefresher(operation, type, refresher);
            },
            [self] {
                if (auto* window = self.Get())
                    window->Select();
            });
    }
    Select();
}

void ProductionWindow::Select() {
    const int count = static_cast<int>(_panels.size());
    for (int i = 0; i < count; ++i) {
        auto* panel = _panels[static_cast<std::size_t>(i)].Get();
        if (!panel)
            continue;
        if (i == _index) {
            panel->Open();
            continue;
        }
        panel->Close();
        // Neighbours wrap round: with five panels and _index 0, previous is 4 and next is 1. With
        // two panels the other one is both, so its name goes on both sides; with a single panel
        // the names are left as they are.
        const int previous = _index == 0 ? count - 1 : _index - 1;
        const int next = _index == count - 1 ? 0 : _index + 1;
        if (i == previous)
            if (auto* left = _leftBuildingName.Get())
                left->SetTerm(panel->GetName());
        if (i == next)
            if (auto* right = _rightBuildingName.Get())
                right->SetTerm(panel->GetName());
    }
    for (const auto& indicator : _newsIndicators)
        if (auto* component = indicator.Get())
            if (auto* setter = component->GetComponent<UI::Metagame::View::IEntitySetter>())
                setter->SetEntitySelectedIndex(_index);
    // _seenEntityTypes runs parallel to _panels; where it is shorter, the extra panels report
    // nothing.
    if (_index >= 0 && _index < static_cast<int>(_seenEntityTypes.size()))
        _contentHaveSeen.Invoke(_seenEntityTypes[static_cast<std::size_t>(_index)]);
}

void ProductionWindow::SelectNextPanel() {
    const int count = static_cast<int>(_panels.size());
    _index = _index + 1 >= count ? 0 : _index + 1;
    Select();
}

void ProductionWindow::SelectPrevPanel() {
    const int count = static_cast<int>(_panels.size());
    // With five panels, 0 steps back to 4. An empty list gives 0, so _index never turns negative.
    _index = _index - 1 < 0 ? (count > 0 ? count - 1 : 0) : _index - 1;
    Select();
}

// The results are positions in _panels, so the panels must be assigned in this order. A state
// without a panel gives -1, which never equals _index: Open then keeps the current panel and
// IsWindowOpened answers false.
int ProductionWindow::PanelOf(Data::MapScreenState state) {
    switch (state) {
    case Data::MapScreenState::Production_Storage:
        return 0;
    case Data::MapScreenState::Production_Mine:
        return 1;
    case Data::MapScreenState::Production_Ferma:
        return 2;
    case Data::MapScreenState::Production_Quarry:
        return 3;
    case Data::MapScreenState::Production_Library:
        return 4;
    default:
        return -1;
    }
}

void ProductionWindow::Open(const OpenBaseWindowInfo& info) {
    // Tested before the base Open, so a refused record leaves the window as it was.
    const auto* openInfo = dynamic_cast<const OpenWindowInfo*>(&info);
    if (!openInfo)
        throw std::invalid_argument("ProductionWindow::Open: the record is not an OpenWindowInfo; open the production "
                                    "tab through the main window or pass an OpenWindowInfo");
    BaseWindow::Open();
    if (auto* closeButton = _closeButton.Get())
        closeButton->Open(UI::Metagame::View::StateCloseButton::ToMap);
    if (const int panel = PanelOf(openInfo->MapScreenState); panel >= 0) {
        _index = panel;
        Select();
    }
    for (const auto& activator : _entityActivator)
        activator(true);
}

void ProductionWindow::Close() {
    BaseWindow::Close();
    for (const auto& activator : _entityActivator)
        activator(false);
}

bool ProductionWindow::IsWindowOpened(const OpenBaseWindowInfo& info) const {
    const auto* check = dynamic_cast<const CheckWindowOpenedInfo*>(&info);
    return check && IsOpened() && PanelOf(check->MapScreenState) == _index;
}

void ProductionWindow::RegisterActivator(std::function<void(bool)> activator) {
    // Open and Close call every entry untested, and calling an empty std::function throws, so
    // empty ones are dropped here. An activator added while the window is open is not called until
    // the next Open or Close.
    if (activator)
        _entityActivator.push_back(std::move(activator));
}

} // namespace UI::Metagame::Windows::MainWindow
