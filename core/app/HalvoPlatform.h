#pragma once

#include "platform/engine/Application.h"

namespace Halvo::Core::App {

enum class HalvoPlatform { None = 0, Android = 1, iOS = 2, WebGL = 3 };

namespace HalvoPlatformExtension {

// The platform the game is built for: Android.
HalvoPlatform GetCurrentPlatform();
// Android to the engine's Android; every other value, the engine having no iOS or WebGL player, to the editor.
Engine::RuntimePlatform ToRuntimePlatform(HalvoPlatform platform);
// The engine's Android to Android; every other engine platform (desktop, editor) to None.
HalvoPlatform ToHalvoPlatform(Engine::RuntimePlatform runtimePlatform);

} // namespace HalvoPlatformExtension

} // namespace Halvo::Core::App
