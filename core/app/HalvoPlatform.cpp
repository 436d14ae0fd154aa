/*
 * Fixes the current platform to Android and maps between the game's platforms and the engine's.
 * The mapping loses detail: iOS becomes Editor, which comes back as None.
 */
#include "core/app/HalvoPlatform.h"

namespace Halvo::Core::App::HalvoPlatformExtension {

HalvoPlatform GetCurrentPlatform() {
    return HalvoPlatform::Android;
}

Engine::RuntimePlatform ToRuntimePlatform(HalvoPlatform platform) {
    return platform == HalvoPlatform::Android ? Engine::RuntimePlatform::Android : Engine::RuntimePlatform::Editor;
}

HalvoPlatform ToHalvoPlatform(Engine::RuntimePlatform runtimePlatform) {
    return runtimePlatform == Engine::RuntimePlatform::Android ? HalvoPlatform::Android : HalvoPlatform::None;
}

} // namespace Halvo::Core::App::HalvoPlatformExtension
