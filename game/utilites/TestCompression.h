#pragma once

#include "platform/engine/Component.h"

namespace Game::Utilites {

// A marker some level objects carry; it has no fields and does nothing, but level files name it.
class TestCompression : public Engine::Component {};

} // namespace Game::Utilites
