#pragma once

#include "platform/engine/Object.h"

namespace Halvo::Download {

// An asset that can take over the content of another loaded copy of itself (a fresher one from a download).
class IReloadAsset {
public:
    virtual ~IReloadAsset() = default;

    // Anything that is not a live copy of the same asset type is ignored.
    virtual void Reload(Engine::Object* value) = 0;
};

} // namespace Halvo::Download
