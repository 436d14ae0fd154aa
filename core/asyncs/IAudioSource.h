#pragma once

namespace Halvo::Core::Asyncs {

// The part of an engine audio source a sound step needs. The source is held weakly, so the implementation must
// be an engine object (a component).
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    virtual bool isPlaying() const = 0;
    virtual void Stop() = 0;
};

} // namespace Halvo::Core::Asyncs
