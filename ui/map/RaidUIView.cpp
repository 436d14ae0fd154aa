/*
 * Ties a raid's button on the screen to its effect in the world.
 */
#include "ui/map/RaidUIView.h"

#include "ui/map/RaidView.h"

namespace UI::Map {

RaidView* RaidUIView::raidView() const {
    return _raidView.Get();
}

void RaidUIView::Init(Engine::Render::Camera* camera, Engine::Transform* parent, RaidView* proto) {
    // An existing effect is kept; with an argument missing nothing is made and a later call can
    // try again.
    if (_raidView || !camera || !parent || !proto)
        return;
    const Engine::Vector3 world = camera->ScreenToWorldPoint(transform().position());
    Engine::SceneObject* copy = Engine::Object::Instantiate(
        &proto->sceneObject(), {world.x, world.y, parent->position().z}, Engine::Quaternion::identity(), parent);
    if (copy)
        _raidView = copy->GetComponent<RaidView>();
}

void RaidUIView::SetData(::Metagame::RaidState state, const ::Metagame::RaidMissionInfo& raid,
                         std::function<void()> action) {
    if (auto* button = _button.Get()) {
        button->onClick().RemoveAllListeners();
        if (action)
            button->onClick().AddListener(std::move(action));
    }
    if (auto* view = _raidView.Get()) {
        // Activate hides the base and fades, so it must come before SetData shows what the state
        // needs.
        view->Activate();
        view->SetData(state, raid);
    }
}

} // namespace UI::Map
