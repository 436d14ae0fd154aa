#pragma once

#include "data/models/EntityType.h"
#include "platform/ui/UIEvent.h"

namespace UI::Metagame::Windows::MainWindow {

// Raised with the content the player has just seen; the scene data binds its listener.
class ContentHaveSeen final : public Engine::UI::UIEvent<::Metagame::EntityType> {};

} // namespace UI::Metagame::Windows::MainWindow
