#pragma once

#include "core/utils/IDisposable.h"
#include "data/models/InventoryItem.h"
#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "platform/engine/Routine.h"

#include <string>

namespace Engine {
class Component;
}
namespace Metagame {
class GameProgressModel;
}
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}
namespace Metagame::MetagameTablesData::InventoryItems {
class GameItem;
class ResearchItem;
} // namespace Metagame::MetagameTablesData::InventoryItems
namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame::Laboratory {

class ResearchModel;

// Runs the research track: one research at a time, started for currencies, finished by time or for emeralds, and
// one view record per subject. The wait for the running research's end runs on the map-scene component.
class ResearchController : public Halvo::Core::IDisposable {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using ResearchItem = MetagameTablesData::InventoryItems::ResearchItem;

    ResearchController(Engine::Component* coroutiner, GameProgressModel* gameProgress,
                       MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                       UI::Metagame::MetaGameUIController* metagameUIController, ResearchModel* researchModel);
    ~ResearchController() override;

    void Dispose() override;

    void RefreshResearchItem(InventoryItem* entry, GameItem* item);
    void StartResearch(InventoryItem* entry, const ResearchItem* row, const Price& price);
    void SpeedUpResearch(const Price& price, InventoryItem* entry, const ResearchItem* row);
    void CompleteResearch(InventoryItem* entry, const ResearchItem* row);
    void OpenSpeedupDialogOtherResearch(ResearchModel* model);
    Price CalculatePrice(ResearchModel* model) const;
    bool CheckNews(const ResearchItem* row) const;
    bool CheckSeenNews(const ResearchItem* row) const;

private:
    void StopWait();
    // Collects without the checks: the callers have checked or paid.
    void Collect(InventoryItem* entry, const ResearchItem* row);
    // True while `row` is the level `entry` is at and the research running on it has reached its time.
    bool IsCollectable(const InventoryItem& entry, const ResearchItem& row) const;
    void SetModifiedAll(MetagameTablesData::ItemType itemType);

    Engine::Component* _coroutiner = nullptr;
    GameProgressModel* _gameProgress = nullptr;
    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    ResearchModel* _researchModel = nullptr;
    float _pricePerMinute = 0.0f;
    Engine::Coroutine _refreshCoroutine;
};

} // namespace Metagame::Laboratory
