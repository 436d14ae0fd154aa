#pragma once

#include "services/bundles/AssetReference.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Halvo::ContentPackages {

// The files of a content folder as the packer sees them: scenes by asset path ("Assets/Levels/Level1.scene.json")
// and assets by path, with the asset names each scene or asset file refers to ({"asset": name}).
class ContentFolder {
public:
    struct Asset {
        AssetInfo info;
        // The name Resources and packages know it by ("Icons/coin" for "Icons/coin.png").
        std::string name;
        std::set<std::string> references;
    };
    struct Scene {
        std::string relativePath;
        std::set<std::string> references;
    };

    // False with the reason on an unreadable folder or file or a malformed JSON file. `generated` holds files made
    // at build time (an imported table asset), by path in the folder, taken as if they lay there; the folder must
    // not hold a file of the same path.
    bool Read(const std::filesystem::path& folder, std::string& error,
              std::map<std::string, std::string> generated = {});
    // A file's text, the folder's or a generated one; nothing when it can't be read.
    std::optional<std::string> ReadText(const std::string& relativePath) const;

    const std::filesystem::path& folder() const { return _folder; }
    const std::map<std::string, Scene>& scenes() const { return _scenes; }
    // By path in the folder ("Icons/coin.png").
    const std::map<std::string, Asset>& assets() const { return _assets; }
    // Data asset files without a "$type": not packable, they stay in the app's content.
    const std::vector<std::string>& untyped() const { return _untyped; }
    // The asset paths a scene uses, directly or through the assets it uses, sorted.
    std::vector<std::string> AssetsUsedBy(const Scene& scene) const;

    static std::string SceneAssetPath(const std::string& relativePath) { return "Assets/" + relativePath; }

private:
    bool AddFile(const std::string& relativePath, std::string& error);

    std::filesystem::path _folder;
    std::map<std::string, Scene> _scenes;
    std::map<std::string, Asset> _assets;
    std::map<std::string, std::string> _pathOfName;
    std::vector<std::string> _untyped;
    std::map<std::string, std::string> _generated;
};

} // namespace Halvo::ContentPackages
