/*
 * Switches a strip of tabs by index. Each switch stores the new index first, then deselects the
 * other tabs, then selects the chosen one, so a handler run by a tab already reads the new index.
 * SetSelectTab is the immediate path, used by Start and Open; the next, previous and shorter-way
 * calls work out a direction and end in the SelectTab overload that takes one.
 */
#include "ui/elements/TabsController.h"

#include "ui/metagame/INewsIndicator.h"

#include "platform/runtime/Log.h"

#include <cstdlib>

namespace UI::Elements {

using UI::Metagame::Windows::MainWindow::View::INewsIndicator;

void TabsController::SetTabs(std::vector<BaseTabElement*> tabs) {
    _tabs.assign(tabs.begin(), tabs.end());
}

std::vector<BaseTabElement*> TabsController::GetTabs() const {
    std::vector<BaseTabElement*> tabs;
    tabs.reserve(_tabs.size());
    // Empty slots stay in the result as null, so a position in it matches the tab index.
    for (const auto& tab : _tabs)
        tabs.push_back(tab.Get());
    return tabs;
}

void TabsController::Start() {
    // A window that selected a tab before the start keeps its choice.
    if (_selectedIndex == -1)
        SetSelectTab(0);
}

void TabsController::SetSelectTab(int index) {
    if (index < 0 || index >= count())
        return;
    _selectedIndex = index;
    for (int i = 0; i < count(); ++i)
        if (auto* other = tab(i); other && i != index)
            other->SetSelect(false);
    if (auto* selected = tab(index))
        selected->SetSelect(true);
}

void TabsController::SelectTab(int index) {
    if (index == _selectedIndex)
        return;
    _selectedIndex = index;
    for (int i = 0; i < count(); ++i)
        if (auto* other = tab(i); other && i != index)
            other->Select(false);
    if (index >= 0 && index < count())
        if (auto* selected = tab(index))
            selected->Select(true);
}

void TabsController::SelectTab(int index, int direction) {
    if (index < 0 || index == _selectedIndex || index >= count())
        return;
    _selectedIndex = index;
    for (int i = 0; i < count(); ++i)
        if (auto* other = tab(i); other && i != index)
            other->Select(false, direction);
    if (auto* selected = tab(index))
        selected->Select(true, direction);
}

void TabsController::SelectTabWithDirection(int index) {
    // Half the count, a half rounded to the even neighbour: 3 -> 2, 5 -> 2, 7 -> 4, 1 -> 0.
    const int n = count();
    int half = n / 2;
    if (n % 2 == 1 && half % 2 == 1)
        ++half;
    const int distance = std::abs(index - _selectedIndex);
    int direction = 0;
    // With 5 tabs half is 2: from 0 to 4 the distance is 4, so the direction is -1, around the
    // end; from 0 to 2 it is +1.
    if (distance > half)
        direction = index < _selectedIndex ? 1 : -1;
    else
        direction = _selectedIndex < index ? 1 : -1;
    SelectTab(index, direction);
}

int TabsController::NextVisible(int step) const {
    const int n = count();
    int index = _selectedIndex;
    int steps = 0;
    do {
        // The % operator keeps the sign of its left side, hence the added n: with 4 tabs, stepping
        // -1 from 0 gives -1, then 3.
        index = ((index + step) % n + n) % n;
        ++steps;
    } while (steps < n && (!tab(index) || tab(index)->IsHide()));
    return index;
}

void TabsController::SelectNextTab() {
    // NextVisible takes a remainder by the tab count, so an empty strip must stop here.
    if (_tabs.empty()) {
        Runtime::Log::Error("TabsController '" + name() + "': SelectNextTab without tabs; set its tabs in the editor");
        return;
    }
    SelectTab(NextVisible(1), 1);
}

void TabsController::SelectPrevTab() {
    if (_tabs.empty()) {
        Runtime::Log::Error("TabsController '" + name() + "': SelectPrevTab without tabs; set its tabs in the editor");
        return;
    }
    SelectTab(NextVisible(-1), -1);
}

void TabsController::SelectNextTabIfSelected(int index) {
    if (index == _selectedIndex)
        SelectNextTab();
}

void TabsController::Open() {
    if (_openFirstNewsIndicatorTab)
        for (int i = 0; i < count(); ++i)
            if (auto* element = tab(i))
                if (auto* news = element->GetComponent<INewsIndicator>(); news && news->HasNews()) {
                    // Unlike SelectTab, this applies the state again even when the tab is already
                    // the selected one.
                    SetSelectTab(i);
                    return;
                }
    SetSelectTab(0);
}

} // namespace UI::Elements
