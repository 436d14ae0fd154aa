#pragma once

#include "platform/ui/ScrollRect.h"

namespace UI::Elements {

// A scroll view whose vertical bar keeps its handle at the smallest size whatever the content's length, moving in
// 2000 steps.
class ScrollRect_fix : public Engine::UI::ScrollRect {
public:
    void Rebuild() override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void FixHandle();
};

} // namespace UI::Elements
