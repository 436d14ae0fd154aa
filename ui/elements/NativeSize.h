#pragma once

namespace Engine::UI {
class Image;
}

namespace UI::Elements::NativeSize {

// Sizes the image's rect to its sprite's pixels; nothing without a sprite or a rect.
void SetNativeSize(Engine::UI::Image& image);

} // namespace UI::Elements::NativeSize
