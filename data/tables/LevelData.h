#pragma once

#include "data/tables/LoaderWrapper.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {
class AssetBundleRequest;
}

namespace Metagame::MetagameTablesData {

// One level scene that missions load (table `Levels`). A mission is playable only when its level row exists and the
// row's path is not empty.
class LevelData {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    const std::string& StartBattleIcon() const { return _startBattleIcon; }
    void SetStartBattleIcon(std::string value) { _startBattleIcon = std::move(value); }
    const std::string& StartBattleIconLow() const { return _startBattleIconLow; }
    void SetStartBattleIconLow(std::string value) { _startBattleIconLow = std::move(value); }
    // Run time: the picture, loaded from the default package when the map opens; none before.
    const std::shared_ptr<SpriteLoaderWrapper>& StartBattleIconSprite() const { return _startBattleIconSprite; }
    void SetStartBattleIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) {
        _startBattleIconSprite = std::move(value);
    }
    // Run time: the running load of the picture, none when no load runs.
    const std::shared_ptr<Engine::AssetBundleRequest>& SBISAssetBundleRequest() const {
        return _sbisAssetBundleRequest;
    }
    const std::string& Path() const { return _path; }
    void SetPath(std::string value) { _path = std::move(value); }
    const std::string& MusicSoundModelName() const { return _musicSoundModelName; }
    void SetMusicSoundModelName(std::string value) { _musicSoundModelName = std::move(value); }
    const std::string& EnvironmentSoundModelName() const { return _environmentSoundModelName; }
    void SetEnvironmentSoundModelName(std::string value) { _environmentSoundModelName = std::move(value); }

    HALVO_FIELDS(LevelData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_startBattleIcon, "_startBattleIcon"),
                 HALVO_FIELD(_startBattleIconLow, "_startBattleIconLow"), HALVO_FIELD(_path, "_path"),
                 HALVO_FIELD(_musicSoundModelName, "_musicSoundModelName"),
                 HALVO_FIELD(_environmentSoundModelName, "_environmentSoundModelName"))

private:
    std::string _id;
    std::string _startBattleIcon;
    std::string _startBattleIconLow;
    std::shared_ptr<SpriteLoaderWrapper> _startBattleIconSprite;
    std::shared_ptr<Engine::AssetBundleRequest> _sbisAssetBundleRequest;
    std::string _path;
    std::string _musicSoundModelName;
    std::string _environmentSoundModelName;
};

} // namespace Metagame::MetagameTablesData
