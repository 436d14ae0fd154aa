#pragma once

namespace Engine::Render {

// Registers the library's components (Camera, MeshFilter, MeshRenderer, ParticleSystem, ParticleSystemRenderer,
// SpriteRenderer) and data asset types (Sprite, SpriteAtlas, Texture2D) for scene, template and content files. Call it
// at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Render
