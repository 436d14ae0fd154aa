#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The table of contents of a content package, its "index.json":
//   {"name": "default",
//    "dependencies": ["shared"],
//    "assets": {"Halvo.Ads/HalvoAdsConfig": {"type": "AdsConfig", "entry": "Halvo.Ads/HalvoAdsConfig.asset.json"},
//               "Icons/coin": {"type": "TextAsset", "entry": "Icons/coin.png"}},
//    "scenes": {"Levels/Level1": "Levels/Level1.scene.json"}}
// Asset names and scene paths are the content folder's paths (see Resources.h, SceneFile.h); "type" is an asset
// type name (Resources::FindType); "entry" is the zip entry holding the file as authored. Only "name" is required.
struct PackageIndex {
    static constexpr std::string_view EntryName = "index.json";

    struct Asset {
        std::string type;
        std::string entry;
    };

    std::string name;
    std::vector<std::string> dependencies;
    std::map<std::string, Asset> assets;
    std::map<std::string, std::string> scenes;

    // False with the reason ("assets.Hero.type: expected string") on a malformed index.
    static bool Read(std::string_view text, PackageIndex& index, std::string& error);
    std::string Write() const;
};

} // namespace Engine
