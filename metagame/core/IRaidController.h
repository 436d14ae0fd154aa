#pragma once

#include "core/utils/IDisposable.h"

namespace Metagame {

// What the map root's refill schedule asks of the raid controller.
class IRaidController : public Halvo::Core::IDisposable {
public:
    // Seconds from the game clock's now to the refill time; negative once it has passed.
    virtual double GetTimeRefresh() const = 0;
    // Marks the pool expired and pushes it.
    virtual void Finish() = 0;
    // Draws a new pool and pushes it.
    virtual void Refill() = 0;
};

} // namespace Metagame
