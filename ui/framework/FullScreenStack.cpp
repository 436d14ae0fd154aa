#include "ui/framework/FullScreenStack.h"

#include <algorithm>
#include <utility>

namespace UI {

void FullScreenStack::Inject(std::shared_ptr<IFullScreenEventsListener> reference) {
    if (_listener && _listener != reference)
        _listener->RemoveFullScreenChanged(handler());
    _listener = std::move(reference);
    if (!_listener)
        return;
    _listener->RemoveFullScreenChanged(handler());
    _listener->AddFullScreenChanged(handler());
}

std::vector<FullScreenUI*> FullScreenStack::screenUis() const {
    std::vector<FullScreenUI*> parts;
    for (const auto& part : _screenUis)
        parts.push_back(part.Get());
    return parts;
}

void FullScreenStack::OnDestroy() {
    // The bus outlives the stack when other components still hold it.
    if (_listener)
        _listener->RemoveFullScreenChanged(handler());
    _listener.reset();
}

void FullScreenStack::OnFullScreenChanged(FullScreenEvent e) {
    if (e.visible) {
        _screenUis.push_back(e.fullScreenUI);
    } else if (auto found = std::find(_screenUis.begin(), _screenUis.end(), e.fullScreenUI);
               found != _screenUis.end()) {
        _screenUis.erase(found);
    }
    // A destroyed part can never report itself hidden; left in the list it would keep the parts under it off.
    std::erase(_screenUis, nullptr);
    for (std::size_t i = 0; i < _screenUis.size(); ++i)
        _screenUis[i]->SetActive(i + 1 == _screenUis.size());
}

} // namespace UI
