/*
 * Matches the number of segments to the count, lights them by their position under the parent,
 * then writes the text. Segments are copies of one template, which is a child of the same parent
 * and is never destroyed here.
 */
#include "ui/elements/MissionProgressBar.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace UI::Elements {

void MissionProgressBar::SetProgress(std::int32_t index, std::int32_t count) {
    // Comes first because the loop below goes through the children by position. With index 2 and
    // count 5, segments 0 and 1 are lit and 2 to 4 are not.
    FitSegments(count);
    if (auto* parent = _parentTransform.Get())
        for (int p = 0; p < parent->childCount(); ++p)
            if (auto* image = parent->GetChild(p)->sceneObject().GetComponent<Engine::UI::Image>())
                image->SetEnabled(p < index);
    if (auto* text = _text.Get()) {
        std::string filled;
        try {
            filled = Runtime::Format(_format, index, count);
        } catch (const std::invalid_argument& error) {
            Runtime::Log::Error("MissionProgressBar '" + name() + "': the format '" + _format +
                                "' does not take an index and a count (" + error.what() + "); shown as written");
            filled = _format;
        }
        text->SetFormatArguments({filled});
    }
}

void MissionProgressBar::FitSegments(int count) {
    auto* parent = _parentTransform.Get();
    auto* bar = _bar.Get();
    if (!parent || !bar)
        return;
    Engine::Transform* segment = &bar->transform();
    // The template stays, so a bar never holds fewer than one segment.
    for (int p = parent->childCount() - 1; p >= 0 && parent->childCount() > count; --p) {
        // Going from the last child down, a removal does not shift the positions still to visit.
        // The removal must be immediate, as the loop compares childCount on every turn.
        Engine::Transform* child = parent->GetChild(p);
        if (child != segment)
            Engine::Object::DestroyImmediate(&child->sceneObject());
    }
    // A copy may start lit or unlit like the template; SetProgress sets every segment's image
    // afterwards.
    while (parent->childCount() < count)
        Engine::Object::Instantiate(&segment->sceneObject(), parent);
}

} // namespace UI::Elements
