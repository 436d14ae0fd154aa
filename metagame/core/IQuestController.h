#pragma once

#include "core/utils/IDisposable.h"

namespace Metagame {

// What the map root asks of the quest controller: the day check when the app regains the focus, and for the end of
// the start steps whether a calendar task is completed.
class IQuestController : public Halvo::Core::IDisposable {
public:
    virtual void CheckDateTime() = 0;
    virtual bool HasCompletedTask() const = 0;
};

} // namespace Metagame
