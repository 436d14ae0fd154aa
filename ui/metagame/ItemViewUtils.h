#pragma once

#include "ui/metagame/ISortViewInfo.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow {

class ItemViewUtils {
public:
    // The views trade the sibling places they already hold: the smallest order takes the first of those places (by
    // list order); siblings outside the list keep theirs. Views with equal order may end up in either order. An
    // empty list changes nothing; a list with a missing view or transform is logged and left unsorted.
    static void SortItems(const std::vector<ISortViewInfo*>& itemViews);
};

} // namespace UI::Metagame::Windows::MainWindow
