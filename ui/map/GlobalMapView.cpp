/*
 * Fills the storyline positions with copies of one mission view template at start.
 */
#include "ui/map/GlobalMapView.h"

#include "ui/map/StorylineMissionView.h"

namespace UI::Map {

void GlobalMapView::SetStorylinePositions(std::vector<Engine::Transform*> positions) {
    _storylinePositions.assign(positions.begin(), positions.end());
}

void GlobalMapView::SetStorylineProto(StorylineMissionView* proto) {
    _storylineProto = proto;
}

// Empty position references are skipped. Without a template the positions are still cleared and
// stay empty.
void GlobalMapView::Start() {
    auto* proto = _storylineProto.Get();
    for (const auto& ref : _storylinePositions) {
        auto* position = ref.Get();
        if (!position)
            continue;
        // Detached, not destroyed: the scene may still hold them elsewhere.
        while (position->childCount() > 0)
            position->GetChild(0)->SetParent(nullptr);
        // The copy is made from the view's whole scene object, not from the component alone.
        if (proto)
            Engine::Object::Instantiate(&proto->sceneObject(), position, false);
    }
}

} // namespace UI::Map
