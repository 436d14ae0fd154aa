#pragma once

namespace Engine::UI {

// Registers the UI components scene and template files name: RectTransform, Canvas, CanvasScaler, Image, Button.
// The UI components give their object a RectTransform when it has none, so a file lists an object's RectTransform
// before them.
void RegisterComponents();

} // namespace Engine::UI
