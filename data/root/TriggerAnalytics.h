#pragma once

#include "data/models/TutorialStepType.h"

#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Data {

// A level area that reports its tutorial step the first time any collider enters it.
class TriggerAnalytics : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    Metagame::TutorialStepType _tutorialStepType = Metagame::TutorialStepType::Unknown;
    bool sent = false;

    HALVO_FIELDS(TriggerAnalytics, HALVO_FIELD(_tutorialStepType, "_tutorialStepType"))

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
};

} // namespace Data
