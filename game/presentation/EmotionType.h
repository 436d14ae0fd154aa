#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::StoryDialog {

// A speaker's face. Each value is the code of the Cyrillic capital letter that marks it as the first character of
// a line's tag.
enum class EmotionType : std::int32_t {
    Angry = 1047,     // U+0417
    Neutral = 1053,   // U+041D
    Sad = 1055,       // U+041F
    Happy = 1056,     // U+0420
    Surprised = 1059, // U+0423
};
HALVO_ENUM(EmotionType, Angry, Neutral, Sad, Happy, Surprised)

} // namespace UI::StoryDialog
