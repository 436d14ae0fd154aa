#pragma once

#include "platform/engine/Object.h"

namespace Engine {

// Base of configuration objects authored as files and loaded by path (Resources::Load<T>): an engine Object
// whose serialised fields, listed with HALVO_FIELDS in the derived class, are read from
// "<contentPath>/<path>.asset.json". The name is the path's last part.
class DataAsset : public Object {
public:
    DataAsset() = default;
};

} // namespace Engine
