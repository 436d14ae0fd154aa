/*
 * Pairs one emotion with the two scene images that draw it, as a row filled through its field
 * list. The field shares the enum's name, so its type is written fully qualified.
 */
#pragma once

#include "game/presentation/EmotionType.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

namespace UI::StoryDialog {

// One face of a hero body and its shadow.
struct EmotionSetting {
    ::UI::StoryDialog::EmotionType EmotionType = ::UI::StoryDialog::EmotionType::Neutral;
    Engine::ObjectRef<Engine::UI::Image> Face;
    Engine::ObjectRef<Engine::UI::Image> FaceShadow;

    HALVO_FIELDS(EmotionSetting, HALVO_FIELD(EmotionType, "EmotionType"), HALVO_FIELD(Face, "Face"),
                 HALVO_FIELD(FaceShadow, "FaceShadow"))
};

} // namespace UI::StoryDialog
