#pragma once

#include "data/saves/UserSaveConfig.h"
#include "services/cloud/CloudControllerHost.h"

#include <memory>

namespace Data {

// The cloud controller's view of the saved state's user file: the store's record ordered by its save time.
class CloudSaveState final : public Halvo::Cloud::ICloudSaveState {
public:
    explicit CloudSaveState(std::shared_ptr<UserSaveConfig> store)
        : _store(std::move(store)) {}

    std::string fileName() const override { return _store->fileName(); }
    bool Load() override { return _store->Load(); }
    bool Save() override { return _store->Save(); }
    Runtime::DateTime saveTime() const override { return _store->data().saveTime(); }
    void SetSaveTimeNow() override { _store->data().SetSaveTime(); }
    Runtime::Result<std::optional<Runtime::DateTime>, Halvo::Users::UserFileStatus>
    SaveTimeIn(const Halvo::Users::DumpModel& dump) const override;
    std::unique_ptr<Halvo::Cloud::ICloudSavesComparer> CreateComparer() const override;

private:
    std::shared_ptr<UserSaveConfig> _store;
};

} // namespace Data
