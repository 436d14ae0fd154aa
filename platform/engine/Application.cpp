/*
 * Keeps the application's folders, identity and run flags in one State object, which the static
 * getters and setters reach through Current(). Folder getters compute a default while their stored
 * path is empty, and the writable ones go through Ensured, which creates the folder before
 * returning it. TestDataRoot copies the whole State, points the folders into a temporary directory
 * and puts the copy back when destroyed, so nested test roots must end in reverse order of
 * creation.
 */
#include "platform/engine/Application.h"

#include "platform/engine/FileWriteQueue.h"

#include "platform/runtime/Log.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <unistd.h>

namespace Engine {

// TestDataRoot saves and restores this by copying and moving it whole. A new field is covered
// without further code as long as the struct stays copyable.
struct Application::State {
    std::filesystem::path dataRoot;
    std::filesystem::path streamingAssets;
    std::filesystem::path content;
    bool focused = true;
    bool playing = true;
    bool quitRequested = false;
    std::string version = "0.1.0";
    std::string identifier = "com.halvo.game";
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::vector<std::string> openedUrls;
    std::set<std::filesystem::path> failedFolders; // logged once each
};

namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// The first usable variable wins, and an unset one counts as empty. A relative XDG_DATA_HOME such
// as "data" is passed over, so with HOME=/home/u the result is /home/u/.local/share/halvo.
std::filesystem::path DefaultDataRoot() {
    if (auto own = FromEnvironment("HALVO_DATA_DIR"); !own.empty())
        return own;
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "halvo";
    if (auto home = FromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "halvo";
    return std::filesystem::temp_directory_path() / "halvo";
}

} // namespace

Application::State& Application::Current() {
    // Built on the first call, so it can be used during static initialisation of other units,
    // whatever their order.
    static State state;
    return state;
}

void Application::SetDataRoot(std::filesystem::path root) {
    Current().dataRoot = std::move(root);
}

std::filesystem::path Application::dataRoot() {
    const auto& root = Current().dataRoot;
    return root.empty() ? DefaultDataRoot() : root;
}

namespace {

std::filesystem::path Ensured(std::filesystem::path folder, std::set<std::filesystem::path>& failed) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // insert reports true only the first time a path enters the set, which keeps a getter called
    // every frame from flooding the log. An existing folder is no error for create_directories.
    if (ec && failed.insert(folder).second)
        Runtime::Log::Error("Application: cannot create folder " + folder.string() + ": " + ec.message());
    return folder;
}

} // namespace

std::filesystem::path Application::persistentDataPath() {
    return Ensured(dataRoot() / "persistent", Current().failedFolders);
}

std::filesystem::path Application::filesDir() {
    return Ensured(dataRoot() / "files", Current().failedFolders);
}

std::filesystem::path Application::temporaryCachePath() {
    return Ensured(dataRoot() / "cache", Current().failedFolders);
}

void Application::SetStreamingAssetsPath(std::filesystem::path path) {
    Current().streamingAssets = std::move(path);
}

std::filesystem::path Application::streamingAssetsPath() {
    const auto& path = Current().streamingAssets;
    // The default is derived on each call, so it follows a later SetDataRoot; a path that was set
    // explicitly does not.
    return path.empty() ? dataRoot() / "streaming" : path;
}

void Application::SetContentPath(std::filesystem::path path) {
    Current().content = std::move(path);
}

std::filesystem::path Application::contentPath() {
    const auto& path = Current().content;
    return path.empty() ? std::filesystem::current_path() / "content" : path;
}

void Application::SetFocused(bool focused) {
    Current().focused = focused;
}
bool Application::isFocused() {
    return Current().focused;
}
void Application::SetPlaying(bool playing) {
    Current().playing = playing;
}
bool Application::isPlaying() {
    return Current().playing;
}

void Application::OpenURL(std::string_view url) {
    Current().openedUrls.emplace_back(url);
    Runtime::Log::Info("OpenURL: " + std::string(url));
}

std::vector<std::string> Application::OpenedUrls() {
    return Current().openedUrls;
}

void Application::SetVersion(std::string version) {
    Current().version = std::move(version);
}
std::string Application::version() {
    return Current().version;
}
void Application::SetIdentifier(std::string identifier) {
    Current().identifier = std::move(identifier);
}
std::string Application::identifier() {
    return Current().identifier;
}
void Application::SetPlatform(RuntimePlatform platform) {
    Current().platform = platform;
}
RuntimePlatform Application::platform() {
    return Current().platform;
}

void Application::Quit() {
    // Only raises the flag. Nothing in this unit lowers it again except TestDataRoot putting back
    // a saved State.
    Current().quitRequested = true;
}
bool Application::QuitRequested() {
    return Current().quitRequested;
}

namespace {

constexpr std::string_view TestRootPrefix = "halvo-test-";

// A process killed mid-test (a sanitizer abort, a time-out, a crash test's child) never runs the destructor that
// removes its folder; the next test data root removes the folders of processes that are gone.
void RemoveFoldersOfEndedTests(const std::filesystem::path& temporary) {
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(temporary, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(TestRootPrefix))
            continue;
        const char* first = name.data() + TestRootPrefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        const auto [rest, parsed] = std::from_chars(first, last, pid);
        // The name must continue with a positive process id and a dash: "halvo-test-4711-99" gives
        // 4711 and stops at the dash, while "halvo-test-abc" is skipped. The test for the end
        // comes before *rest is read.
        if (parsed != std::errc() || rest == last || *rest != '-' || pid <= 0)
            continue;
        // Signal 0 delivers nothing and only asks whether the process exists. A failure other than
        // ESRCH, such as EPERM for another user's process, means it may still be running, so its
        // folder stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            // Has its own error code because the loop stops when ec is set; one folder that can't
            // be removed must not end the sweep.
            std::error_code removed;
            std::filesystem::remove_all(entry->path(), removed);
        }
    }
}

} // namespace

// The copy of the settings is taken before anything changes, and the setters run last. If creating
// the folder throws, Application is therefore left as it was, which matters because the destructor
// does not run then.
TestDataRoot::TestDataRoot()
    : _saved(std::make_unique<Application::State>(Application::Current())) {
    RemoveFoldersOfEndedTests(std::filesystem::temp_directory_path());
    std::random_device random;
    std::error_code ec;
    do {
        _path = std::filesystem::temp_directory_path() /
                (std::string(TestRootPrefix) + std::to_string(::getpid()) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(_path, ec) && !ec);
    if (ec)
        throw std::runtime_error("TestDataRoot: cannot create " + _path.string() + ": " + ec.message() +
                                 "; check that the temporary folder is writable");
    Application::SetDataRoot(_path);
    Application::SetStreamingAssetsPath(_path / "streaming");
    Application::SetContentPath(_path / "content");
}

TestDataRoot::~TestDataRoot() {
    // A write still queued would land in the removed folder, or recreate it.
    FileWriteQueue::Shared().WaitIdle();
    Application::Current() = std::move(*_saved);
    // The error is dropped because a destructor should not throw. A folder left behind is picked
    // up by a later test root once this process has ended.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

} // namespace Engine
