#pragma once

#include "data/saves/SaveLoadData.h"

#include <memory>
#include <string>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Data {

// The holder of the current saved state, and the reader of the legacy save files that older versions wrote before
// the state moved to its user file. The legacy files are only read, never written.
class SaveLoad {
public:
    // The current state; null until loaded.
    SaveLoadData* GetSaveLoadData() { return _saveLoadData.get(); }
    void Reset(std::unique_ptr<SaveLoadData> value) { _saveLoadData = std::move(value); }

    // Completes the current state's missing models.
    void Init();
    // The same, only with loaded tables.
    void FixSave(const Metagame::MetagameTablesData::MetagameData* tables);

    // The state of the main legacy file, else of the backup, else a new one. Both names are in the app's files
    // folder. A file that can't be read is logged once and passed over; nothing is thrown.
    void Load(const std::string& savePath, const std::string& backupPath);
    // Reads one legacy file (a path in the app's files folder, or absolute) into the current state; on false the
    // current state stays as it was.
    bool LoadSave(const std::string& path);

private:
    std::unique_ptr<SaveLoadData> _saveLoadData;
};

} // namespace Data
