#pragma once

namespace UI::Metagame {

// Names the window bases and the UI controller for scene and template files, with the types of the libraries they
// show (the framework, the tables, the download screen, bundles, notifications, render and UI). Call it once at
// start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Metagame
