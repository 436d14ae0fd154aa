/*
 * Walks from the player class's static field to the activity, its files folder and that folder's
 * path. An exception on the way, like an empty path, is turned into a failed result, so callers
 * check the result instead of catching.
 */
#include "game/utilites/LegacyGameSave.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace Game::Utilites {
namespace {

// Logs the text stored in the result, so the log and the caller get the same message.
Runtime::Result<std::filesystem::path> Failed(const std::string& why) {
    Runtime::Result<std::filesystem::path> failed(Runtime::Failure::Failed, "LegacyGameSave.savePath: " + why);
    Runtime::Log::Error(failed.message());
    return failed;
}

} // namespace

Runtime::Result<std::filesystem::path> LegacyGameSave::savePath() {
    try {
        // Declared in this order, the activity is released before its class, also on a throw.
        Engine::Android::JavaClass playerClass(Engine::Android::HostJavaEnvironment::PlayerActivityClass);
        Engine::Android::JavaObject activity = playerClass.GetStatic<Engine::Android::JavaObject>("currentActivity");
        Engine::Android::JavaObject filesDir = activity.Call<Engine::Android::JavaObject>("getFilesDir");
        std::string path = filesDir.Call<std::string>("getAbsolutePath");
        // An empty path is refused because file names joined to it would turn into paths relative
        // to the working directory.
        if (path.empty())
            return Failed("the activity answered an empty files folder");
        return std::filesystem::path(std::move(path));
    } catch (const std::exception& error) {
        return Failed(error.what());
    }
}

} // namespace Game::Utilites
