#pragma once

namespace Metagame::Store {

// The subscription window's components and configs; calls the UI framework's first. Again: nothing.
void RegisterTypes();

} // namespace Metagame::Store
