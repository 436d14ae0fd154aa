/*
 * Connects a settings-driven switch to the player's settings. Registration finds the record,
 * subscribes to its apply event and then applies the current values. The derived class supplies
 * what is switched.
 */
#include "game/presentation/effects/SettingsFxBuilder.h"

#include "data/root/GlobalData.h"
#include "data/root/UserSettingsConfig.h"

namespace Gfx {

void SettingsFxBuilder::RegisterOnApply() {
    // A record set beforehand wins over the global one; a global record of another type casts to
    // null and ends the registration below.
    if (!_userSettings)
        if (Data::GlobalData* root = Data::GlobalData::instance())
            _userSettings = std::dynamic_pointer_cast<Data::UserSettingsConfig>(root->_settings);
    if (!_userSettings)
        return;
    _onApply = _userSettings->apply.SubscribeScoped([this] { UserSettingsOnApply(); });
    // The event reports only later changes, so the present state has to be applied here.
    UserSettingsOnApply();
}

void SettingsFxBuilder::SetActiveAll(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(active);
}

// Dereferences without a check, which is why the derived classes test _userSettings first.
const Data::UserSettings& SettingsFxBuilder::settings() const {
    return _userSettings->data();
}

} // namespace Gfx
