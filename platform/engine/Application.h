#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class RuntimePlatform { Linux, Android, Editor };

// The running application: its folders, identity and run state. Frame thread only; nothing here is locked.
//
// Folders: one data root holds every writable folder. Unless set, it is $HALVO_DATA_DIR, else
// $XDG_DATA_HOME/halvo, else ~/.local/share/halvo (read from the environment on each call while unset). The
// writable folders are created on first use; a folder that cannot be created is logged once and still returned,
// so the write into it fails with its own error. The read-only folders (streaming assets, content) are never
// created.
class Application {
public:
    // An empty path restores the default.
    static void SetDataRoot(std::filesystem::path root);
    static std::filesystem::path dataRoot();

    static std::filesystem::path persistentDataPath(); // root/persistent
    static std::filesystem::path filesDir();           // root/files: the app's files folder on the device
    static std::filesystem::path temporaryCachePath(); // root/cache

    // Files shipped with the app. Default root/streaming; an empty path restores it.
    static void SetStreamingAssetsPath(std::filesystem::path path);
    static std::filesystem::path streamingAssetsPath();
    // Data assets and resources. Default "content" in the working directory at the time of the call (the scripts
    // start the game from the repository root); an empty path restores it.
    static void SetContentPath(std::filesystem::path path);
    static std::filesystem::path contentPath();

    // Set by the player loop; a fresh application is focused and playing.
    static void SetFocused(bool focused);
    static bool isFocused();
    static void SetPlaying(bool playing);
    static bool isPlaying();

    // Records and logs the address ("OpenURL: <url>"). Nothing is ever opened or run.
    static void OpenURL(std::string_view url);
    static std::vector<std::string> OpenedUrls();

    static void SetVersion(std::string version); // default "0.1.0"
    static std::string version();
    static void SetIdentifier(std::string identifier); // default "com.halvo.game"
    static std::string identifier();
    static void SetPlatform(RuntimePlatform platform); // default Linux
    static RuntimePlatform platform();

    // Asks the player loop to stop; the loop reads the flag.
    static void Quit();
    static bool QuitRequested();

private:
    friend class TestDataRoot;
    struct State;
    static State& Current();
};

// For tests: a fresh empty temporary folder as the data root, with streaming assets and content in its
// "streaming" and "content" subfolders. On destruction every setting of Application is restored to what it was at
// construction (including the run state and the opened addresses) and the folder is removed.
class TestDataRoot {
public:
    TestDataRoot();
    ~TestDataRoot();
    TestDataRoot(const TestDataRoot&) = delete;
    TestDataRoot& operator=(const TestDataRoot&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    std::unique_ptr<Application::State> _saved;
};

} // namespace Engine
