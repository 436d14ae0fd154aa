#pragma once

#include "data/startup/CheckStorageType.h"

#include "services/users/IStorage.h"
#include "services/users/StorageType.h"

#include "platform/engine/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Data {

// Finds out whether the places that can hold user files keep their data between runs: when it starts it reads the
// marker the previous run left in each place, reports when they disagree, and writes a fresh marker to all of them.
// It only reports; nothing the game reads changes.
class CheckSaveFoldersAnalyticsRunner : public Engine::Component {
public:
    using StorageType = Halvo::Users::Storage::StorageType;
    // The text read from each place, in the order of the list in use.
    using SaveTexts = std::vector<std::pair<StorageType, std::string>>;

    CheckSaveFoldersAnalyticsRunner();

    // The list in use.
    const std::vector<CheckStorageType>& checkTypes() const { return _checkStorageAndroidTypes; }

    SaveTexts ReadSave() const;
    // Empty texts count only before the first non-empty one; every later text must equal it.
    static bool IsSaveCorrect(const SaveTexts& value);
    void ReadAndReportAnalytics() const;
    void CreateNewSave() const;
    // A failed read is reported and counts as empty text.
    static std::string Read(Halvo::Users::Storage::IStorage& storage, const std::string& key);
    // A failed write is reported; false then.
    static bool Write(Halvo::Users::Storage::IStorage& storage, const std::string& key, const std::string& value);

protected:
    void Start() override;

private:
    std::vector<CheckStorageType> _checkStorageAndroidTypes;
    std::vector<CheckStorageType> _checkStorageIosTypes;
    std::vector<CheckStorageType> _checkStorageDefaultTypes;
};

} // namespace Data
