#pragma once

#include "data/models/EntityType.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Metagame::Quests {

// The quest window as it shows a section: at each layout it registers one refresher per slot, each keeping the
// slot's last record in `slots`, which must outlive the registration.
inline void RecordQuestSlots(UI::Metagame::MetaGameUIController& ui, EntityType section,
                             std::vector<std::optional<QuestSlotInfo>>& slots) {
    ui.RegisterEntityRefresher(
        UI::Metagame::OperationType::Register, section, [&slots](const std::shared_ptr<BaseRefreshInfo>& info) {
            const auto layout = std::dynamic_pointer_cast<QuestInfo>(info);
            ASSERT_NE(layout, nullptr);
            slots.assign(static_cast<std::size_t>(layout->SlotCount), std::nullopt);
            for (std::int32_t index = 0; index < layout->SlotCount; ++index)
                layout->RegisterRefresher(index, [&slots, index](const BaseRefreshInfo& record) {
                    slots[static_cast<std::size_t>(index)] = dynamic_cast<const QuestSlotInfo&>(record);
                });
        });
}

} // namespace Metagame::Quests
