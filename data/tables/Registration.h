#pragma once

#include <string_view>

namespace Metagame::MetagameTablesData {

// The type names of the tables asset and its proxy in content files.
inline constexpr std::string_view MetagameDataTypeName = "MetagameData";
inline constexpr std::string_view MetagameAssetBundleProxyTypeName = "MetagameAssetBundleProxy";

// Registers the data asset types the configuration tables are read with: the tables asset and its proxy, with the
// types of the libraries their rows use (the sprite and texture assets they load, the UI, bundle, download and
// notification types). Call it once at start-up; calling it again does nothing.
void RegisterTypes();

} // namespace Metagame::MetagameTablesData
