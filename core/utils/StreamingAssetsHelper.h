#pragma once

#include "platform/engine/Task.h"
#include "platform/runtime/Bytes.h"

#include <functional>
#include <optional>
#include <string>

// Reads files shipped with the application. `path` is the full location: the streaming-assets folder
// (Engine::Application::streamingAssetsPath()) combined with the relative path by the caller.
//
// A path holding "://" is fetched with a GET on the frame thread: the callback runs from a later
// MainThreadContext drain. Any other path is read from the file system and the callback runs before the call
// returns. Every failure (missing or unreadable file, network error, and also an HTTP error status, whose body is
// an error page rather than the file) is logged once and gives the callback nullopt.
namespace Halvo::Core::StreamingAssetsHelper {

using TextCallback = std::function<void(std::optional<std::string>)>;
using BytesCallback = std::function<void(std::optional<Runtime::Bytes>)>;

// The file's UTF-8 text, without a leading byte-order mark. Throws std::invalid_argument for an empty callback.
void LoadText(const std::string& path, TextCallback onLoaded);
// The file's bytes as they stand. Throws std::invalid_argument for an empty callback.
void LoadBytes(const std::string& path, BytesCallback onLoaded);

// The same loads as tasks, completed with what the callback would get, at the same moment (so a plain path's task
// is complete on return). They never fault: a failure is a nullopt result.
Engine::Task<std::optional<std::string>> LoadText(const std::string& path);
Engine::Task<std::optional<Runtime::Bytes>> LoadBytes(const std::string& path);

} // namespace Halvo::Core::StreamingAssetsHelper
