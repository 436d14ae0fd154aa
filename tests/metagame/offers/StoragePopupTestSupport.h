/*
 * Builds a storage-full pop-up in code for chest page tests, wires its groups and buttons, and
 * hands back the parts a test needs to press. Upgrade requests reach the caller's vector through a
 * listener on the pop-up's event.
 */
#pragma once

#include "data/global/MapScreenState.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include <vector>

namespace OffersTesting {

// The storage-full pop-up of a chest page under test, laid out as the map's; each storage upgrade it asks for is
// added to `upgrades`.
struct StoragePopupParts {
    UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* popup = nullptr;
    Engine::UI::Button* ok = nullptr;
    Engine::UI::Button* cancel = nullptr;
};

// The listener keeps a reference to `upgrades`, so the vector must live for as long as the pop-up
// can raise its event.
inline StoragePopupParts MakeStoragePopup(std::vector<Data::MapScreenState>& upgrades) {
    StoragePopupParts parts;
    auto* root = Engine::SceneObject::Create("StoragePopup");
    // Inactive until the groups, buttons and listener are set, so the pop-up is not activated half
    // wired.
    root->SetActive(false);
    parts.popup = root->AddComponent<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup>();
    auto* metal = Engine::SceneObject::Create("Metal", root);
    auto* herbage = Engine::SceneObject::Create("Herbage", root);
    auto* cancelGroup = Engine::SceneObject::Create("CancelGroup", root);
    parts.ok = Engine::SceneObject::Create("Ok", root)->AddComponent<Engine::UI::Button>();
    // Placed under the cancel group, so hiding the group hides this button too.
    parts.cancel = Engine::SceneObject::Create("Cancel", cancelGroup)->AddComponent<Engine::UI::Button>();
    parts.popup->SetGroups(&metal->transform(), &herbage->transform(), &cancelGroup->transform());
    parts.popup->SetButtons(parts.ok, parts.cancel);
    parts.popup->openUpgradeStorageWindowEvent().AddListener(
        [&upgrades](Data::MapScreenState state) { upgrades.push_back(state); });
    root->SetActive(true);
    return parts;
}

} // namespace OffersTesting
