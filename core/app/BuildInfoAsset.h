#pragma once

#include "core/app/BuildInfo.h"
#include "platform/engine/DataAsset.h"

namespace Halvo::Core::App {

// The build information as a data asset, stored with BuildInfo's own fields (buildType as its number):
//     Resources::Load<BuildInfoAsset>(BuildInfoAsset::resourcePath)
// It is a BuildInfo, so callers copy the value out (`BuildInfo info = *asset;`) while the asset itself, an engine
// object, stays in the resources cache.
class BuildInfoAsset final : public Engine::DataAsset, public BuildInfo {
public:
    // The one instance, under the content folder.
    static constexpr const char* resourcePath = "BuildInfo";

    HALVO_FIELDS_DERIVED(BuildInfoAsset, BuildInfo)

    const BuildInfo& value() const { return *this; }
};

} // namespace Halvo::Core::App
