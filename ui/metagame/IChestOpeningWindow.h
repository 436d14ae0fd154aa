#pragma once

#include <functional>
#include <memory>

namespace Metagame::Inventory {
struct InventoryItemSet;
}

namespace UI::Metagame::Windows::MainWindow {

// The chest-opening window. Implemented by the chest windows' ChestOpeningWindow; the finished action runs when its
// close button is used.
class IChestOpeningWindow {
public:
    virtual ~IChestOpeningWindow() = default;
    virtual void Open(std::shared_ptr<::Metagame::Inventory::InventoryItemSet> itemSet) = 0;
    virtual void Open(std::shared_ptr<::Metagame::Inventory::InventoryItemSet> itemSet,
                      std::function<void()> finishedAction) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
