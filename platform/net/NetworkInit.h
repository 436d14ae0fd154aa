#pragma once

namespace Engine::Net {

// The network library's process-wide set-up (its TLS library and that library's configuration): about a
// millisecond and not thread-safe, so the program runs it at start, before other threads and before the first
// frame. Once per process; later calls do nothing. The first transfer runs it otherwise.
void InitializeNetwork();

} // namespace Engine::Net
