#pragma once

namespace Game::Tutorial {

// Registers the tutorial's components (TutorialManager, TutorialStep, TutorialTrigger, the checkers, the init
// actions, the item operations and the views) and its TutorialModel asset, after the types of the libraries below
// it. Call it at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Game::Tutorial
