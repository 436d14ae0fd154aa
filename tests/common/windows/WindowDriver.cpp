/*
 * Finds scene objects by slash-separated path, taps them and runs frames until a condition holds.
 * Find splits the path, picks the root among the loaded scenes and lets Walk descend from there;
 * the path versions of Click and StepUntilFaded go through Find and then their object versions.
 * Both fade waits end in StepUntil, which drains through the scenario when one was given and on
 * its own otherwise. Lookup failures are reported where they occur, so callers just pass on null,
 * false or 0.
 */
#include "tests/common/windows/WindowDriver.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

#include <string>
#include <utility>
#include <vector>

namespace Halvo::Testing {
namespace {

// The parts of "a/b/c", empty ones left out.
std::vector<std::string_view> Parts(std::string_view path) {
    // The parts are views into the caller's text and must not outlive it. "/Canvas//Ok" gives
    // "Canvas" and "Ok".
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (const std::string_view part = path.substr(0, slash); !part.empty())
            parts.push_back(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return parts;
}

// Lists names for failure messages, as in "Ok, Cancel", or "none" for an empty list.
std::string Names(const std::vector<Engine::SceneObject*>& objects) {
    std::string names;
    for (const Engine::SceneObject* object : objects)
        names += (names.empty() ? "" : ", ") + object->name();
    return names.empty() ? "none" : names;
}

std::vector<Engine::SceneObject*> Children(const Engine::SceneObject& object) {
    std::vector<Engine::SceneObject*> children;
    const Engine::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        children.push_back(&transform.GetChild(i)->sceneObject());
    return children;
}

// Walks `parts` down from `from`; `walked` is the path to `from` for the failure message.
Engine::SceneObject* Walk(Engine::SceneObject& from, const std::vector<std::string_view>& parts, std::size_t first,
                          std::string walked) {
    // When no parts remain from `first` on, the starting object itself is the result.
    Engine::SceneObject* at = &from;
    for (std::size_t i = first; i < parts.size(); ++i) {
        Engine::Transform* child = at->transform().Find(parts[i]);
        if (!child) {
            ADD_FAILURE() << "WindowDriver: no '" << parts[i] << "' under '" << walked
                          << "' (its children: " << Names(Children(*at)) << ")";
            return nullptr;
        }
        at = &child->sceneObject();
        walked += "/" + std::string(parts[i]);
    }
    return at;
}

} // namespace

WindowDriver::WindowDriver(Frames frames)
    : _frames(std::move(frames)) {}

// Keeps the scenario's address, so the scenario must outlive the driver.
WindowDriver::WindowDriver(Scenario& scenario, Frames frames)
    : _scenario(&scenario)
    , _frames(std::move(frames)) {}

Engine::SceneObject* WindowDriver::Find(std::string_view path) const {
    const std::vector<std::string_view> parts = Parts(path);
    if (parts.empty()) {
        ADD_FAILURE() << "WindowDriver: give a path such as \"Canvas/Window/Buttons/Ok\"";
        return nullptr;
    }
    // All roots are gathered before matching so that the failure message can list them.
    std::vector<Engine::SceneObject*> roots;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (Engine::SceneObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            roots.push_back(root);
    // With several roots of one name, the first in scene order wins, even if the rest of the path
    // exists only under another.
    Engine::SceneObject* root = nullptr;
    for (Engine::SceneObject* candidate : roots)
        if (candidate->name() == parts[0]) {
            root = candidate;
            break;
        }
    // The persistent scene's roots are found only while active.
    if (!root)
        root = Engine::SceneObject::Find("/" + std::string(parts[0]));
    if (!root) {
        ADD_FAILURE() << "WindowDriver: no root object '" << parts[0]
                      << "' in the loaded scenes (their roots: " << Names(roots) << ")";
        return nullptr;
    }
    // Part 0 was used up by the root, so the walk starts at part 1.
    return Walk(*root, parts, 1, std::string(parts[0]));
}

Engine::SceneObject* WindowDriver::Find(Engine::SceneObject& root, std::string_view path) const {
    // Here part 0 already names a child. An empty path gives `root` itself instead of a failure.
    return Walk(root, Parts(path), 0, root.name());
}

bool WindowDriver::Click(std::string_view path) {
    Engine::SceneObject* target = Find(path);
    return target && Click(*target);
}

bool WindowDriver::Click(Engine::SceneObject& target) {
    // A button taps its own object and tells whether onClick was raised (an interactable button).
    if (auto* button = target.GetComponent<Engine::UI::Button>())
        return button->Click();
    return Engine::UI::EventSystem::Tap(target);
}

int WindowDriver::StepUntilFaded(Engine::UI::CanvasGroup& group, float endAlpha) {
    // Adds the object's name and target alpha to a failure raised during the wait, which would
    // otherwise mention only the frames.
    SCOPED_TRACE("WindowDriver: waiting for the canvas group on '" + group.sceneObject().name() +
                 "' to fade to alpha " + ::testing::PrintToString(endAlpha));
    // The frames may destroy the group. The reference then tests false, and the wait runs to its
    // limit instead of reading a dead object.
    const Engine::ObjectRef<Engine::UI::CanvasGroup> live(&group);
    // The comparison is exact, so a fade must land on `endAlpha` itself, not merely near it.
    return StepUntil([&live, endAlpha] { return live && live->alpha() == endAlpha; });
}

int WindowDriver::StepUntilFaded(std::string_view path, float endAlpha) {
    auto* group = Find<Engine::UI::CanvasGroup>(path);
    // 0 is also the answer when the fade had already ended; the failure from Find tells the two
    // apart.
    return group ? StepUntilFaded(*group, endAlpha) : 0;
}

int WindowDriver::StepUntil(const std::function<bool()>& condition) {
    // The condition is checked before each frame and once more at the end, so frames are checks
    // less one. If it holds at the first check the result is 0, at the third it is 2.
    int checks = 0;
    const auto counted = [&checks, &condition] {
        ++checks;
        return condition();
    };
    if (_scenario)
        _scenario->DrainUntil(counted, _frames);
    else
        DrainUntil(counted, _frames);
    return checks - 1;
}

} // namespace Halvo::Testing
