/*
 * Registers the UI's types, then the video clip asset and the player, under the type names given
 * here; the player has a field referring to a UI image.
 */
#include "platform/video/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Registration.h"
#include "platform/video/VideoClipAsset.h"
#include "platform/video/VideoPlayer.h"

namespace Engine::Video {

void RegisterTypes() {
    Engine::UI::RegisterTypes();
    Engine::Resources::RegisterType<VideoClipAsset>("VideoClip");
    Engine::ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

} // namespace Engine::Video
