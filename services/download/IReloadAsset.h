#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

namespace Halvo::Download {

// An asset that can take over the content of another loaded copy of itself (a table asset re-imported or
// downloaded anew). An argument of another kind, none or a destroyed one is ignored.
class IReloadAsset {
public:
    virtual ~IReloadAsset() = default;

    virtual void Reload(const Engine::ObjectRef<Engine::Object>& value) = 0;
};

} // namespace Halvo::Download
