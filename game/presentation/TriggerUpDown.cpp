/*
 * Funnels pointer entries and focus changes into Down and Up, which share the _isDowned flag so
 * that the callbacks strictly alternate, starting with down. The constructor registers the focus
 * handler and the destructor removes it, so the IAppFocus, held by plain pointer, must outlive
 * this object.
 */
#include "game/presentation/TriggerUpDown.h"

#include <utility>

namespace UI::GameElements {

TriggerUpDown::TriggerUpDown(IAppFocus* appFocus, Callback downCallback, Callback upCallback)
    : _appFocus(appFocus)
    , _downCallback(std::move(downCallback))
    , _upCallback(std::move(upCallback))
    , _focusHandler(IAppFocus::FocusHandler::Bind(this, &TriggerUpDown::OnFocusChanged)) {
    if (_appFocus)
        _appFocus->AddFocusChanged(_focusHandler);
}

TriggerUpDown::~TriggerUpDown() {
    if (_appFocus)
        _appFocus->RemoveFocusChanged(_focusHandler);
}

void TriggerUpDown::Subscribe(Engine::UI::EventTrigger& eventTrigger) {
    // A weak pointer, since a shared one held by the entries would keep lock() succeeding after
    // the destructor.
    const std::weak_ptr<TriggerUpDown*> self = _self;
    eventTrigger.AddEntry(Engine::UI::EventTriggerType::PointerEnter)
        .callback.AddListener([self](Engine::UI::BaseEventData& data) {
            if (auto live = self.lock())
                (*live)->Down(&data);
        });
    eventTrigger.AddEntry(Engine::UI::EventTriggerType::PointerExit)
        .callback.AddListener([self](Engine::UI::BaseEventData& data) {
            if (auto live = self.lock())
                (*live)->Up(&data);
        });
}

void TriggerUpDown::Down(const Engine::UI::BaseEventData* data) {
    if (_isDowned)
        return;
    // Set before the callback, so a nested Down from inside it returns at once.
    _isDowned = true;
    if (_downCallback)
        _downCallback(data);
}

void TriggerUpDown::Up(const Engine::UI::BaseEventData* data) {
    if (!_isDowned)
        return;
    _isDowned = false;
    if (_upCallback)
        _upCallback(data);
}

// Gaining and losing focus both release; when nothing is down, Up ignores the call.
void TriggerUpDown::OnFocusChanged(bool /*focused*/) {
    Up(nullptr);
}

} // namespace UI::GameElements
