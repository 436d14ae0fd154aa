#pragma once

namespace Engine::Render {

// Registers the library's data asset types (Sprite, Texture2D) for content files.
void RegisterTypes();

} // namespace Engine::Render
