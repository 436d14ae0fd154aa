#pragma once

#include "game/level/ILevelFinish.h"
#include "game/shared/IMinimapObject.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>

namespace Game::Level {

// The level's finish zone: the first solid collider of the hero (Player layer) to enter it ends the level, once,
// by calling every finish callback the mission controller added. Hidden finishes are switched off at Init.
class LevelFinish : public Engine::Component,
                    public ILevelFinish,
                    public UI::Elements::IMinimapObject,
                    public Engine::Physics2D::ITriggerReceiver2D {
public:
    std::int32_t BaseOrder = 15;

    // Adds the action to the finish callbacks and keeps the state; the finish object stays active only for
    // Common.
    void Init(LevelFinishState state, Runtime::Delegate<void()> openLevelFinishWindowAction) override;
    bool isFinished() const { return _isFinished; }
    LevelFinishState state() const { return _state; }

    Engine::Transform* GetTransform() override { return &transform(); }
    // Finish while Common, else Hide.
    UI::Elements::OnMapObjectViewType ShowTypeObject() override;
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(LevelFinish, HALVO_FIELD(_isFinished, "_isFinished"), HALVO_FIELD(BaseOrder, "BaseOrder"),
                 HALVO_FIELD(_state, "_state"))

protected:
    void Start() override;

private:
    bool _isFinished = false;
    Runtime::Event<> _openLevelFinishWindowAction;
    LevelFinishState _state = LevelFinishState::Common;
};

} // namespace Game::Level
