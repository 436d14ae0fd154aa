#pragma once

namespace Game::Units::Enemies {

// The library's registrations by component group, each compiled in its own unit so that no unit instantiates
// the field readers of every component. RegisterTypes() calls them in order.
void RegisterBossTypes();

} // namespace Game::Units::Enemies
