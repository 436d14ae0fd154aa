#pragma once

#include "data/root/IUserSettingsConfig.h"

#include "services/users/HalvoUserModel.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Data {

// The player's stored settings: the visual-effect switches, music and sound, the chosen language (empty: none
// chosen) and the state of the notification-permission request.
struct UserSettings {
    bool postFx = true;
    bool causticFx = true;
    bool fishes = true;
    bool background = true;
    bool playMusic = true;
    bool playSound = true;
    std::string languageID;
    Halvo::LocalNotifications::RequestNotificationPopupState requestNotificationPopupState =
        Halvo::LocalNotifications::RequestNotificationPopupState::Init;
    // In the binary date-time form; 0 is the zero date.
    std::int64_t _lastSeenNotificationPopup = 0;

    HALVO_FIELDS(UserSettings, HALVO_FIELD(postFx, "postFx"), HALVO_FIELD(causticFx, "causticFx"),
                 HALVO_FIELD(fishes, "fishes"), HALVO_FIELD(background, "background"),
                 HALVO_FIELD(playMusic, "playMusic"), HALVO_FIELD(playSound, "playSound"),
                 HALVO_FIELD(languageID, "languageID"),
                 HALVO_FIELD(requestNotificationPopupState, "requestNotificationPopupState"),
                 HALVO_FIELD(_lastSeenNotificationPopup, "_lastSeenNotificationPopup"))
};

// The user file "UserSettings" of the player's settings. Applying it selects the chosen language when the
// localisation has it, and otherwise keeps the one chosen at start-up. The settings window that changes and saves
// the record is not built yet; the notification controller reads and writes its request fields, and the owner
// saves them.
class UserSettingsConfig final : public Halvo::Users::HalvoUserModel<UserSettings>, public IUserSettingsConfig {
public:
    // Raised on every Apply, before the language is taken from the record: the graphics switches re-read their
    // flags from it.
    Runtime::Event<> apply;

    bool Load() override { return HalvoUserModel::Load(); }
    void Apply() override { HalvoUserModel::Apply(); }

    // Makes `languageID` the current language when the localisation has a language of exactly that name.
    static void SetCurrentLanguage(const std::string& languageID);

    Halvo::LocalNotifications::RequestNotificationPopupState requestNotificationPopupState() const override {
        return data().requestNotificationPopupState;
    }
    void SetRequestNotificationPopupState(Halvo::LocalNotifications::RequestNotificationPopupState state) override {
        data().requestNotificationPopupState = state;
    }
    Runtime::DateTime lastSeenNotificationPopup() const override;
    void SetLastSeenNotificationPopup(Runtime::DateTime value) override {
        data()._lastSeenNotificationPopup = value.ToBinary();
    }

protected:
    void OnApply() override;
};

} // namespace Data

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Data::UserSettings)
