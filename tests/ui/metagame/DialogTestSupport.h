/*
 * Builds a complete simple dialog in the scene and gives tests short ways to read a promise. The
 * constructor creates the objects, hands them to the dialog and activates the root last; tests
 * then reach the parts through the public members. IsDone and ResultOf look at a promise without
 * waiting for it.
 */
#pragma once

#include "ui/metagame/SimpleDialog.h"

#include "core/asyncs/Promise.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace DialogTest {

using UI::Metagame::Windows::MainWindow::SimpleDialog;

// A simple dialog with every group, text and button, as the scene builds it.
struct DialogParts {
    // These pointers only observe scene objects, and nothing here deletes them. A copy of the
    // struct refers to the same dialog.
    Engine::SceneObject* root = nullptr;
    SimpleDialog* dialog = nullptr;
    Engine::SceneObject* top = nullptr;
    Engine::SceneObject* body = nullptr;
    Engine::SceneObject* buttons = nullptr;
    Engine::UI::LocalizedText* title = nullptr;
    Engine::UI::LocalizedText* text = nullptr;
    Engine::UI::Button* ok = nullptr;
    Engine::UI::Button* cancel = nullptr;
    Engine::UI::Button* close = nullptr;
    Engine::UI::Button* bodyClose = nullptr;
    Engine::SceneObject* background = nullptr;

    explicit DialogParts(Engine::SceneObject* parent = nullptr) {
        root = Engine::SceneObject::Create("dialog", parent);
        // Inactive while it is being wired, so the dialog is first activated with its groups,
        // texts and buttons in place.
        root->SetActive(false);
        dialog = root->AddComponent<SimpleDialog>();
        top = Engine::SceneObject::Create("top", root);
        body = Engine::SceneObject::Create("body", root);
        buttons = Engine::SceneObject::Create("buttons", root);
        title = MakeText("title", top);
        text = MakeText("text", body);
        ok = Engine::SceneObject::Create("ok", buttons)->AddComponent<Engine::UI::Button>();
        cancel = Engine::SceneObject::Create("cancel", buttons)->AddComponent<Engine::UI::Button>();
        close = Engine::SceneObject::Create("close", root)->AddComponent<Engine::UI::Button>();
        bodyClose = Engine::SceneObject::Create("bodyClose", body)->AddComponent<Engine::UI::Button>();
        background = Engine::SceneObject::Create("background", root);
        dialog->SetGroups(&top->transform(), &body->transform(), &buttons->transform());
        dialog->SetTexts(title, text);
        // The order is ok, close, bodyClose, cancel, which differs from the members above. All
        // four have the same type, so a swap would still compile.
        dialog->SetButtons(ok, close, bodyClose, cancel, &background->transform());
        root->SetActive(true);
    }

    static Engine::UI::LocalizedText* MakeText(const std::string& name, Engine::SceneObject* parent) {
        auto* object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::UI::Text>();
        return object->AddComponent<Engine::UI::LocalizedText>();
    }
};

template <class T> bool IsDone(const Halvo::Core::Asyncs::Promise<T>& promise) {
    return promise.GetAwaiter()->IsCompleted();
}

// Gives an empty optional while the promise is pending and reads the result only after completion.
// For a bool promise, compare the value itself: a finished false is still a filled optional, which
// counts as true in a condition.
template <class T> std::optional<T> ResultOf(const Halvo::Core::Asyncs::Promise<T>& promise) {
    auto awaiter = promise.GetAwaiter();
    if (!awaiter->IsCompleted())
        return std::nullopt;
    return awaiter->GetResult();
}

} // namespace DialogTest
