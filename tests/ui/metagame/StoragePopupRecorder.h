#pragma once

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "ui/metagame/INoSpaceInStoragePopup.h"

#include <functional>
#include <utility>
#include <vector>

namespace DialogTest {

// The storage-full pop-up: records the storage shown and keeps the continue action.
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
