#pragma once

namespace Engine::Video {

// Registers the library's component (VideoPlayer) and data asset type (VideoClip) for scene, template and content
// files, after the UI's types. Call it at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Video
