#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/ScopedSubscription.h"

#include "platform/engine/ObjectRef.h"

#include <memory>
#include <vector>

namespace Data {
class UserSettingsConfig;
struct UserSettings;
} // namespace Data

namespace Gfx {

// Base of the components that switch scene effects from the player's graphics settings. Registering subscribes
// UserSettingsOnApply to the settings' apply event and applies once at once; destruction leaves the event. The
// settings record is the one set on the component, else the global data root's; without one nothing happens.
class SettingsFxBuilder : public Engine::Component {
public:
    const std::shared_ptr<Data::UserSettingsConfig>& userSettings() const { return _userSettings; }
    // Set before the component registers (while its object is inactive).
    void SetUserSettings(std::shared_ptr<Data::UserSettingsConfig> settings) { _userSettings = std::move(settings); }

    // Re-reads this builder's flag from the settings and switches its effect.
    virtual void UserSettingsOnApply() = 0;

protected:
    SettingsFxBuilder() = default;

    // Called by the derived class when created or when it starts.
    void RegisterOnApply();
    // Sets each object that is still there active or inactive.
    static void SetActiveAll(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, bool active);
    // The settings record; only valid while userSettings() is set.
    const Data::UserSettings& settings() const;

    void OnDestroy() override { _onApply.Reset(); }

    std::shared_ptr<Data::UserSettingsConfig> _userSettings;

private:
    Runtime::ScopedSubscription _onApply;
};

} // namespace Gfx
