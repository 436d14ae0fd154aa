#include "platform/render/VideoClip.h"

#include <stdexcept>

namespace Engine::Render {

VideoClip::VideoClip(std::string name, double lengthSeconds)
    : _name(std::move(name))
    , _length(lengthSeconds) {
    if (!(lengthSeconds > 0.0))
        throw std::invalid_argument("VideoClip: '" + _name + "' needs a positive length");
}

} // namespace Engine::Render
