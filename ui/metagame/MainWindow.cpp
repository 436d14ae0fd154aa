/*
 * Switches between tab pages by map screen state and tells the surroundings when the window opens
 * or closes. Start looks up the map provider and wires the tab buttons; after that both a button
 * click and OpenByType end in OpenWindowByType, which closes the pages that do not list the state
 * and opens the one FindTab picks. Close undoes this in order: pages, window, side panels, map.
 * The tab list is the shared state behind routing and queries.
 */
#include "ui/metagame/MainWindow.h"

#include "ui/metagame/CheckWindowOpenedInfo.h"
#include "ui/metagame/OpenWindowInfo.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

void MainWindow::SetBottomBar(BaseWindow* bottomBar, float fadOutBottomBar) {
    BottomBar = bottomBar;
    _fadOutBottomBar = fadOutBottomBar;
}

void MainWindow::Inject(std::shared_ptr<IEventSender<LeftPanelVisibleEvent>> reference) {
    _leftPanelVisibleEvent = std::move(reference);
}

void MainWindow::Inject(std::shared_ptr<IEventSender<RightPanelVisibleEvent>> reference) {
    _rightPanelVisibleEvent = std::move(reference);
}

void MainWindow::Start() {
    // The search begins at the parent, so a provider on this window's own object is not asked. The
    // component reference is kept beside the interface pointer to tell later whether the provider
    // still exists.
    if (auto* parent = transform().parent()) {
        _globalMapProvider = parent->sceneObject().GetComponentInParent<IGlobalMapProvider>();
        _globalMapProviderObject = dynamic_cast<Engine::Component*>(_globalMapProvider);
    }
    Engine::ObjectRef<MainWindow> self(this);
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        auto* button = _tabs[i].TabButton.Get();
        if (!button || _tabs[i].MapScreenStates.empty())
            continue;
        // The click keeps a copy of the tab's first state and a reference to the window, so it
        // does not depend on _tabs staying as it is now. A click just switches pages: _openAction
        // is not invoked.
        const Data::MapScreenState first = _tabs[i].MapScreenStates.front();
        button->SetClickAction([self, first] {
            if (auto* window = self.Get())
                window->OpenWindowByType(first, Data::FromScreen::Any);
        });
    }
}

void MainWindow::OpenByType(Data::MapScreenState windowType) {
    OpenByType(windowType, Data::FromScreen::Any);
    SendLeftPanel(false);
}

void MainWindow::OpenByType(Data::MapScreenState windowType, Data::FromScreen fromScreen) {
    Open(true);
    OpenWindowByType(windowType, fromScreen);
    _openAction.Invoke();
    SendLeftPanel(false);
}

int MainWindow::FindTab(Data::MapScreenState state) const {
    // There is no break on a match, so the last one wins: with the state in tabs 0 and 2 the
    // result is 2.
    int found = -1;
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i].CheckWindowType(state))
            found = static_cast<int>(i);
    return found;
}

void MainWindow::OpenWindowByType(Data::MapScreenState windowType, Data::FromScreen fromScreen) {
    if (auto* bar = BottomBar.Get(); bar && !bar->IsOpened())
        bar->OpenWithFade(_fadOutBottomBar);
    // Runs before the lookup, so a state that no tab lists leaves the pages closed and no button
    // selected.
    for (auto& tab : _tabs) {
        if (tab.CheckWindowType(windowType))
            continue;
        if (auto* page = tab.Window.Get())
            page->Close();
        if (auto* button = tab.TabButton.Get())
            button->SetSelect(false);
    }
    const int found = FindTab(windowType);
    if (found < 0)
        return;
    auto& tab = _tabs[static_cast<std::size_t>(found)];
    if (auto* page = tab.Window.Get())
        page->Open(OpenWindowInfo(windowType, fromScreen));
    if (auto* button = tab.TabButton.Get())
        button->SetSelect(true);
}

bool MainWindow::IsWindowOpened(Data::MapScreenState state) const {
    // The same tab the loop opens: with a state listed twice, asking the first would ask a page that never shows it.
    const int found = FindTab(state);
    if (found < 0)
        return false;
    auto* page = _tabs[static_cast<std::size_t>(found)].Window.Get();
    return page && page->IsWindowOpened(CheckWindowOpenedInfo(state));
}

void MainWindow::BaseOpen() {
    if (_globalMapProviderObject)
        _globalMapProvider->CloseGlobalMap();
    SendRightPanel(false);
}

void MainWindow::Close() {
    // Listeners run while the pages are still open. Nothing tests whether the window is open, so
    // closing it twice sends the action and the panel events twice.
    _closeAction.Invoke();
    if (auto* closeButton = _closeButton.Get())
        closeButton->Open(UI::Metagame::View::StateCloseButton::ToHome);
    CloseAllWindow();
    BaseWindow::Close();
    SendLeftPanel(true);
    SendRightPanel(true);
    if (_globalMapProviderObject)
        _globalMapProvider->OpenGlobalMap();
}

void MainWindow::CloseAllWindow() {
    for (auto& tab : _tabs) {
        if (auto* page = tab.Window.Get())
            page->Close();
        if (auto* button = tab.TabButton.Get())
            button->SetSelect(false);
    }
}

void MainWindow::SendLeftPanel(bool visible) {
    if (_leftPanelVisibleEvent)
        _leftPanelVisibleEvent->Send(LeftPanelVisibleEvent(visible));
}

void MainWindow::SendRightPanel(bool visible) {
    if (_rightPanelVisibleEvent)
        _rightPanelVisibleEvent->Send(RightPanelVisibleEvent(visible));
}

} // namespace UI::Metagame::Windows::MainWindow
