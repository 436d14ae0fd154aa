#include "ui/framework/FullScreenTrigger.h"

#include <utility>

namespace UI {

void FullScreenTrigger::Inject(std::shared_ptr<IFullScreenEventsSender> reference) {
    _fullScreenEvents = std::move(reference);
}

void FullScreenTrigger::Report(bool visible) {
    // Not wired yet (its injector has not installed): nothing is recorded, so no report is lost as a repeat.
    if (!_fullScreenEvents)
        return;
    const bool flag = enabled();
    if (_isEnabled == flag)
        return;
    _isEnabled = flag;
    _fullScreenEvents->FullScreenChanged(FullScreenEvent(_fullScreenUI.Get(), visible));
}

} // namespace UI
