#pragma once

namespace UI::Dialogs {

// Names the awaitable dialogs, their text components, the message asset and the fader for scene and asset files.
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Dialogs
