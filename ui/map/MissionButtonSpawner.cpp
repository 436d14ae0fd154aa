/*
 * Writes out the ids of a map point's missions and places a copy of the template button under the
 * spawner with that list.
 */
#include "ui/map/MissionButtonSpawner.h"

#include "ui/map/MissionButton.h"

#include "platform/runtime/Format.h"

namespace UI::Map {

MissionButton* MissionButtonSpawner::Spawn(MissionButton* proto) {
    // Both ends count: chapter 2 with missions 1 to 3 adds three ids, and an end below the start
    // adds none.
    for (const MissionIdFormater& formater : _missionIdFormaters)
        for (std::int32_t i = formater.MissionStartIndex; i <= formater.MissionEndIndex; ++i)
            _missionPositionIDs->push_back(Runtime::Format(formater.IdFormat, formater.ChapterIndex, i));
    if (!proto)
        return nullptr;
    Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), &transform(), false);
    if (!copy)
        return nullptr;
    copy->transform().SetLocalPosition({});
    copy->transform().SetLocalRotation(Engine::Quaternion::identity());
    auto* button = copy->GetComponent<MissionButton>();
    if (button)
        button->SetMissionPosition(_missionPositionIDs);
    return button;
}

} // namespace UI::Map
