#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace Halvo::Testing {

// Works windows as a player does: finds widgets by path, taps them through the UI's pointer events, and runs
// frames until a canvas group's fade ends or a condition holds. Every wait runs at most the frames' limit and
// fails the test there; none waits on the clock.
class WindowDriver {
public:
    // Frames of `frames.dt` seconds each, at most `frames.limit` a wait.
    explicit WindowDriver(Frames frames = {});
    // The same through the scenario, so that its real clock moves with the frames.
    explicit WindowDriver(Scenario& scenario, Frames frames = {});

    // The object at `path`: "Canvas/Window/Buttons/Ok" names a root object of a loaded scene ("Canvas"), then a
    // child of each object below it. Inactive objects count: a hidden widget is still there. Null, with a test
    // failure naming the part not found and the names there instead, when there is none.
    Engine::SceneObject* Find(std::string_view path) const;
    // The same below `root`, whose children the first part names.
    Engine::SceneObject* Find(Engine::SceneObject& root, std::string_view path) const;
    // The T on the object at `path`; null, with a test failure, when the object or the component is missing.
    template <class T> T* Find(std::string_view path) const {
        Engine::SceneObject* object = Find(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (object && !component)
            ADD_FAILURE() << "WindowDriver: '" << path << "' has no component of the type asked for";
        return component;
    }

    // A tap on the object at `path` as the pointer input plays it: pointer down, pointer up and a click, through
    // the EventSystem's gate (active, every canvas above enabled, every canvas group blocking raycasts). True when
    // the tap raised a Button's onClick; for another click handler, when one received the click. A missing object
    // is a test failure.
    [[nodiscard]] bool Click(std::string_view path);
    [[nodiscard]] bool Click(Engine::SceneObject& target);

    // Frames until the canvas group's alpha stands at `endAlpha`: 1 when a fade in has ended, 0 when a fade out
    // has. The frames it ran.
    int StepUntilFaded(Engine::UI::CanvasGroup& group, float endAlpha);
    // The same for the canvas group on the object at `path`.
    int StepUntilFaded(std::string_view path, float endAlpha);
    // Frames until the condition holds (checked before each); the frames it ran.
    int StepUntil(const std::function<bool()>& condition);

private:
    Scenario* _scenario = nullptr;
    Frames _frames;
};

} // namespace Halvo::Testing
