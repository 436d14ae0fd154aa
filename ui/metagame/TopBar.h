#pragma once

#include "ui/metagame/ItemInfoView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Metagame::View {

// The map screen's top bar: the counters it shows. Each counter registers and redraws itself.
class TopBar : public Engine::Component {
public:
    const std::vector<Engine::ObjectRef<ItemInfoView>>& itemViews() const { return _itemVieInfos; }

    HALVO_FIELDS(TopBar, HALVO_FIELD(_itemVieInfos, "_itemVieInfos"))

private:
    std::vector<Engine::ObjectRef<ItemInfoView>> _itemVieInfos;
};

} // namespace UI::Metagame::View
