#pragma once

namespace UI::Metagame {

// Names the window bases and the UI controller for scene and template files. Call once at start-up, before any
// scene loads; again is harmless.
void RegisterMetagameUITypes();

} // namespace UI::Metagame
