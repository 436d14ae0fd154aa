#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace Game::Utilites {

// A drawing layer number a level designer notes on an object; nothing reads it.
class ZOrder : public Engine::Component {
public:
    int ZOrderLayer = 0;

    HALVO_FIELDS(ZOrder, HALVO_FIELD(ZOrderLayer, "ZOrderLayer"))
};

} // namespace Game::Utilites
