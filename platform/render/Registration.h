#pragma once

namespace Engine::Render {

// Registers the library's data asset types (Sprite, Texture2D) for content files.
void RegisterTypes();

// Registers the components scene files name: Camera, SpriteRenderer.
void RegisterComponents();

} // namespace Engine::Render
