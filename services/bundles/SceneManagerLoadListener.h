#pragma once

#include "core/scenes/SceneManagerLoadListener.h"

namespace Halvo::Download::AssetBundleRuntime {

// The broker waits for its additive loads with the scene managers' listener.
using ::Utils::SceneManagerLoadListener;

} // namespace Halvo::Download::AssetBundleRuntime
