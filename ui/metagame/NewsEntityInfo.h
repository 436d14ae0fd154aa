#pragma once

#include "data/views/UnlockContentInfo.h"

#include "data/models/EntityType.h"

#include <algorithm>
#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// One unlockable feature and whether it is news.
struct NewsEntityInfo {
    NewsEntityInfo(::Metagame::EntityType entityType, bool enable)
        : EntityType(entityType)
        , Enable(enable) {}

    ::Metagame::EntityType EntityType;
    bool Enable;
};

// A feature is news while it is unlocked and not yet seen; one entry per entity type.
inline void UpdateUnlockContentNews(std::vector<NewsEntityInfo>& entities, const ::Metagame::UnlockContentInfo& info) {
    const bool news = info.Unlock && !info.Seen;
    auto found = std::find_if(entities.begin(), entities.end(),
                              [&](const NewsEntityInfo& entity) { return entity.EntityType == info.EntityType; });
    if (found != entities.end())
        found->Enable = news;
    else
        entities.emplace_back(info.EntityType, news);
}

// Whether any feature of the list is news.
inline bool AnyNews(const std::vector<NewsEntityInfo>& entities) {
    return std::any_of(entities.begin(), entities.end(), [](const NewsEntityInfo& entity) { return entity.Enable; });
}

} // namespace UI::Metagame::Windows::MainWindow::View
