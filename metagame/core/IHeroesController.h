#pragma once

#include "core/utils/IDisposable.h"

namespace Metagame {

// What the map root asks of the heroes controller: showing the hero a mission's end chose for the smithy return.
class IHeroesController : public Halvo::Core::IDisposable {
public:
    virtual void SetSelectedHero(int heroIndex) = 0;
};

} // namespace Metagame
