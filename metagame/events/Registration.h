#pragma once

namespace Metagame::Events {

// The event window stand-in; calls the UI framework's first. Again: nothing.
void RegisterTypes();

} // namespace Metagame::Events
