#pragma once

#include "ui/elements/BaseTabElement.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Elements {

// A strip of tabs with one selected: at once (when a window opens), animated, or animated with a slide direction
// (+1 or -1: the side of the selected tab on which the new one lies, reversed when the shorter way goes around the
// end of the strip). No tab is selected (-1) until the first selection.
class TabsController : public Engine::Component {
public:
    // Ignores an index out of range; re-applies the state of an index already selected.
    void SetSelectTab(int index);
    // Nothing for the selected index; an index out of range deselects every tab and leaves none selected.
    void SelectTab(int index);
    void SelectTabWithDirection(int index);
    // Ignores an index out of range or already selected; every tab gets the same direction.
    void SelectTab(int index, int direction);
    // The next or previous tab that is not hidden, wrapping; nothing changes when all are hidden.
    void SelectNextTab();
    void SelectPrevTab();
    void SelectNextTabIfSelected(int index);
    // At once: the first tab with news when the option is on and one has news, else the first tab.
    void Open();
    bool IsSelected(int index) const { return index == _selectedIndex; }
    std::vector<BaseTabElement*> GetTabs() const;

    int selectedIndex() const { return _selectedIndex; }

    // Editor values.
    void SetTabs(std::vector<BaseTabElement*> tabs);
    void SetOpenFirstNewsIndicatorTab(bool open) { _openFirstNewsIndicatorTab = open; }

    HALVO_FIELDS(TabsController, HALVO_FIELD(_openFirstNewsIndicatorTab, "_openFirstNewsIndicatorTab"),
                 HALVO_FIELD(_tabs, "_tabs"))

protected:
    void Start() override;

private:
    int count() const { return static_cast<int>(_tabs.size()); }
    BaseTabElement* tab(int index) const { return _tabs[static_cast<std::size_t>(index)].Get(); }
    // The first index from the selected one, stepping by `step`, whose tab is not hidden.
    int NextVisible(int step) const;

    bool _openFirstNewsIndicatorTab = false;
    std::vector<Engine::ObjectRef<BaseTabElement>> _tabs;
    int _selectedIndex = -1;
};

} // namespace UI::Elements
