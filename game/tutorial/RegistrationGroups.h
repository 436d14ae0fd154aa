#pragma once

namespace Game::Tutorial {

// The library's registrations by component group, each group compiled in its own unit to keep each unit's field
// readers short to compile. RegisterTypes() calls them in order.
void RegisterStateCheckerTypes();
void RegisterStepInitTypes();

} // namespace Game::Tutorial
