/*
 * Collects the child profiles once, on waking or at the first info, and hands each info with the
 * camera to the matching one.
 */
#include "game/presentation/SpecialPlayerProfileView.h"

namespace UI::PlayerProfiles {

void SpecialPlayerProfileView::Awake() {
    // The flag, not the list, marks the search as done, so a holder without profiles does not
    // search again.
    if (_found)
        return;
    _found = true;
    for (ISpecialPlayerProfile* profile : GetComponentsInChildren<ISpecialPlayerProfile>(true))
        _profiles.emplace_back(profile);
}

void SpecialPlayerProfileView::SetPlayerProfileInfo(Game::Player::ISpecialPlayerProfileInfo* info) {
    if (!info)
        return;
    // A buff may show its profile before the holder woke.
    Awake();
    for (const auto& reference : _profiles)
        if (ISpecialPlayerProfile* profile = reference.Get();
            profile && profile->GetPlayerProfileType() == info->GetPlayerProfileType()) {
            profile->Init(_camera.Get(), info);
            return;
        }
}

} // namespace UI::PlayerProfiles
