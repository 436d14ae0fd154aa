#pragma once

namespace Halvo::ContentPackages {

// Where a packaged bundle lives: shipped with the app or downloaded.
enum class BundleType { None = 0, BuildIn = 1, Remote = 2 };

// How a content package is cut: its scenes apart from its own assets, or together in one bundle.
enum class PackMode { None = 0, SeparateScenes = 1, ScenesWithAssets = 2 };

} // namespace Halvo::ContentPackages
