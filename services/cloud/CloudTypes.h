#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Halvo::Cloud {

enum class CloudSavesProvider { None = 0, Firestore = 2 };
enum class SavingStatus { None = 0, Succeeded = 1, Failed = 2, AuthenticationFailed = 3 };
enum class LoadingStatus { Succeeded = 1, Failed = 2, AuthenticationFailed = 3 };
enum class ComparisonResult { None = 0, NoChanges = 1, LocalNewer = 2, RemoteNewer = 3 };

enum class UserCloudMode { None = 0, Read = 1, Write = 2 };
constexpr UserCloudMode operator|(UserCloudMode a, UserCloudMode b) {
    return static_cast<UserCloudMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(UserCloudMode mode, UserCloudMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag) && flag != UserCloudMode::None;
}

// One cloud call's arguments. `token` is the sign-in's proof of `userId`; the store grants nothing without it.
struct CloudArgs {
    std::string userId;
    std::string cloudSaveName = "default";
    std::string content; // the enciphered dump, filled by CloudSavesConfig::Save
    std::string token;

    CloudArgs() = default;
    explicit CloudArgs(std::string userId) : userId(std::move(userId)) {}
    CloudArgs(std::string userId, std::string saveName) : userId(std::move(userId)), cloudSaveName(std::move(saveName)) {}
};

struct LoadResponse {
    LoadingStatus status{};
    std::optional<std::string> content; // none: no content (a failed load, or a field that isn't text)
    ComparisonResult comparisonResult = ComparisonResult::None;

    LoadResponse() = default;
    explicit LoadResponse(std::string text) : status(LoadingStatus::Succeeded), content(std::move(text)) {}
    explicit LoadResponse(LoadingStatus loadingStatus) : status(loadingStatus) {}

    // The content, the empty text standing for "no cloud save".
    const std::string& text() const {
        static const std::string empty;
        return content ? *content : empty;
    }
};

} // namespace Halvo::Cloud
