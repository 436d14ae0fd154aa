#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

#include <cstdint>
#include <string>

namespace UI::Elements {

// A bar of one segment per step with the first `index` lit, and a text of the place (a story mission within its
// point).
class MissionProgressBar : public Engine::Component {
public:
    void SetProgress(std::int32_t index, std::int32_t count);

    HALVO_FIELDS(MissionProgressBar, HALVO_FIELD(_text, "_text"), HALVO_FIELD(_format, "_format"),
                 HALVO_FIELD(_parentTransform, "_parentTransform"), HALVO_FIELD(_bar, "_bar"))

private:
    void FitSegments(int count);

    // Shows its term with the filled format as {0}.
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
    // {0} the index, {1} the count.
    std::string _format;
    Engine::ObjectRef<Engine::Transform> _parentTransform;
    // The template segment, itself one of the parent's children.
    Engine::ObjectRef<Engine::UI::Image> _bar;
};

} // namespace UI::Elements
