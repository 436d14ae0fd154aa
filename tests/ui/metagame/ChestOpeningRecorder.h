#pragma once

#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/INoSpaceInStoragePopup.h"

#include "data/inventory/InventoryItemSet.h"
#include "data/models/EntityType.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace DialogTest {

// The chest-opening window: records each set it is opened with.
class ChestOpeningRecorder final : public Engine::Component,
                                   public UI::Metagame::Windows::MainWindow::IChestOpeningWindow {
public:
    void Open(std::shared_ptr<Metagame::Inventory::InventoryItemSet> itemSet) override {
        opened.push_back(std::move(itemSet));
    }
    void Open(std::shared_ptr<Metagame::Inventory::InventoryItemSet> itemSet, std::function<void()>) override {
        opened.push_back(std::move(itemSet));
    }
    std::vector<std::shared_ptr<Metagame::Inventory::InventoryItemSet>> opened;
};

// The storage-full pop-up: records the building shown and keeps the action that goes on all the same.
class StoragePopupRecorder final : public Engine::Component,
                                   public UI::Metagame::Windows::MainWindow::INoSpaceInStoragePopup {
public:
    void Open(Metagame::EntityType entityType, std::function<void()> cancel) override {
        shown.push_back(entityType);
        proceed = std::move(cancel);
    }
    std::vector<Metagame::EntityType> shown;
    std::function<void()> proceed;
};

} // namespace DialogTest
