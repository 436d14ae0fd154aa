#pragma once

#include "data/models/EntityType.h"

#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// The storage-full popup. Implemented by the popups' NoSpaceInStoragePopup; the cancel callback may be empty.
class INoSpaceInStoragePopup {
public:
    virtual ~INoSpaceInStoragePopup() = default;
    virtual void Open(::Metagame::EntityType entityType, std::function<void()> cancel) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
