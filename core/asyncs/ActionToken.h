#pragma once

#include "core/asyncs/TimelineEntry.h"

#include <memory>
#include <utility>

namespace Halvo::Core::Asyncs {

// The handle of one posted timeline action. It does not keep the action queued: once the entry is dropped the
// token still answers with its last flags, and Cancel no longer has any effect. Copies are the same handle.
class ActionToken {
public:
    explicit ActionToken(std::shared_ptr<Internal::TimelineEntry> entry)
        : _entry(std::move(entry)) {}

    bool invoked() const { return _entry->invoked(); }
    bool cancelled() const { return _entry->cancelled(); }
    // The action will not run (if it has not yet); the entry leaves its queue at the queue's next pass.
    void Cancel() const { _entry->Cancel(); }

private:
    std::shared_ptr<Internal::TimelineEntry> _entry;
};

} // namespace Halvo::Core::Asyncs
