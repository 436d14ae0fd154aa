/*
 * Lets the base scroll view do its work, then sets the bar's handle size back to zero.
 */
#include "ui/elements/ScrollRect_fix.h"

#include "platform/ui/Scrollbar.h"

namespace UI::Elements {

void ScrollRect_fix::Start() {
    ScrollRect::Start();
    if (auto* bar = verticalScrollbar()) {
        bar->SetSize(0.0f);
        bar->SetNumberOfSteps(2000);
    }
}

void ScrollRect_fix::LateUpdate() {
    ScrollRect::LateUpdate();
    // Has to run after the base step, which may size the handle to the content again.
    FixHandle();
}

void ScrollRect_fix::Rebuild() {
    ScrollRect::Rebuild();
    FixHandle();
}

void ScrollRect_fix::FixHandle() {
    if (auto* bar = verticalScrollbar())
        bar->SetSize(0.0f);
}

} // namespace UI::Elements
