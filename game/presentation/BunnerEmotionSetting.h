#pragma once

#include "game/presentation/EmotionType.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

namespace UI::StoryDialog {

// The banner a side shows behind its hero for one emotion.
struct BunnerEmotionSetting {
    ::UI::StoryDialog::EmotionType EmotionType = ::UI::StoryDialog::EmotionType::Neutral;
    Engine::ObjectRef<Engine::UI::Image> Banner;

    HALVO_FIELDS(BunnerEmotionSetting, HALVO_FIELD(EmotionType, "EmotionType"), HALVO_FIELD(Banner, "Banner"))
};

} // namespace UI::StoryDialog
