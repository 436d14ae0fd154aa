#pragma once

#include "services/cloud/CloudSignIn.h"
#include "services/cloud/CloudTypes.h"

#include "services/users/HalvoUserModel.h"

#include "platform/runtime/Record.h"

#include <string>
#include <string_view>

namespace Halvo::Cloud {

struct UserCloudInfo {
    std::string userId; // "provider shortcut:provider id"; empty when signed out
    std::string userMail;

    HALVO_FIELDS(UserCloudInfo, HALVO_FIELD(userId, "userId"), HALVO_FIELD(userMail, "userMail"))
};

// Who is signed in to cloud saves, and this run's cloud flags (not stored).
class UserCloudConfig final : public Users::HalvoUserModel<UserCloudInfo> {
public:
    UserCloudMode runtimeCloudMode = UserCloudMode::Read | UserCloudMode::Write;
    UserCloudMode editorCloudMode = UserCloudMode::Read | UserCloudMode::Write;
    bool isSync = false;    // this run knows the device and cloud copies agree
    bool isStarted = false; // this run's start-of-game sync has run

    UserCloudConfig() : HalvoUserModel(UserCloudInfo{}, "UserCloudInfo") {}

    UserCloudMode cloudMode() const { return runtimeCloudMode; }
    bool isSignedIn() const { return !data().userId.empty(); }
    const std::string& userId() const { return data().userId; }
    // The sign-in's proof of the user id for this run; kept in memory only, never in a user file or a dump.
    const std::string& token() const { return _token; }

    // Stores a successful sign-in's identity and e-mail and saves the model. Refused (false, logged, nothing
    // changed) unless it succeeded with an identity of the form "shortcut:id" with both parts present, so no
    // shared or provider-less id ever names a cloud document.
    bool SignIn(const CloudSignInResult& user);
    void SignOut();
    // Signed in with the provider of that shortcut ("G", "Vk", "Fb", "em"): the text before the first colon.
    bool IsSignedIn(std::string_view providerShortcut) const;

private:
    std::string _token;
};

struct UserCloudStatus {
    bool forceLoadFromCloud = false;
    std::string userId;

    HALVO_FIELDS(UserCloudStatus,
                 HALVO_FIELD(forceLoadFromCloud, "forceLoadFromCloud"),
                 HALVO_FIELD(userId, "userId"))
};

class UserCloudStatusConfig final : public Users::HalvoUserModel<UserCloudStatus> {
public:
    UserCloudStatusConfig() : HalvoUserModel(UserCloudStatus{}, "UserCloudStatus") {}
};

struct UserCloudCompareInfo {
    int64_t _saveDate = 0; // binary form of the date and time

    HALVO_FIELDS(UserCloudCompareInfo, HALVO_FIELD(_saveDate, "_saveDate"))

    std::string saveDateString() const { return std::to_string(_saveDate); }
};

class UserCloudCompareConfig final : public Users::HalvoUserModel<UserCloudCompareInfo> {
public:
    bool isSync = false;

    UserCloudCompareConfig() : HalvoUserModel(UserCloudCompareInfo{}, "UserCloudCompareInfo") {}
};

} // namespace Halvo::Cloud

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Halvo::Cloud::UserCloudInfo)
HALVO_JSON_EXTERN(Halvo::Cloud::UserCloudStatus)
HALVO_JSON_EXTERN(Halvo::Cloud::UserCloudCompareInfo)
