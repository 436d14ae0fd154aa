#pragma once

namespace Game::Presentation {

// The library's registrations by component group, each group compiled in its own unit: the field readers of every
// component in one unit took over a minute of CPU. RegisterTypes() calls them in order.
void RegisterHudTypes();
void RegisterHudButtonTypes();
void RegisterDamageFlyTypes();
void RegisterInfoViewTypes();
void RegisterMapTypes();
void RegisterFailWindowTypes();
void RegisterTournamentTypes();
void RegisterWinWindowTypes();

} // namespace Game::Presentation
