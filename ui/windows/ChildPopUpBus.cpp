/*
 * Raises the open signal when a pop-up is announced and hands back a token whose disposal raises
 * the closed one.
 */
#include "ui/windows/ChildPopUpBus.h"

#include "platform/engine/ObjectRef.h"

namespace UI::Windows {

namespace {
class ChildPopUpToken final : public Halvo::Core::IDisposable {
public:
    explicit ChildPopUpToken(ChildPopUpBus& bus)
        : _bus(&bus) {}
    void Dispose() override {
        if (ChildPopUpBus* bus = _bus.Get())
            bus->HideChildPopUp();
        _bus = {};
    }

private:
    Engine::ObjectRef<ChildPopUpBus> _bus;
};
} // namespace

std::unique_ptr<Halvo::Core::IDisposable> ChildPopUpBus::NotifyChildPopUp() {
    onChildPopup.Invoke(true);
    return std::make_unique<ChildPopUpToken>(*this);
}

// Open pop-ups are not counted: with two tokens out, the first one disposed already signals false.
void ChildPopUpBus::HideChildPopUp() {
    onChildPopup.Invoke(false);
}

} // namespace UI::Windows
