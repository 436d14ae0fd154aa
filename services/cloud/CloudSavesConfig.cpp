#include "services/cloud/CloudSavesConfig.h"

#include "services/cloud/DummyProvider.h"
#include "services/cloud/FireStoreProvider.h"

#include "services/users/CryptHelper.h"

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Cloud {

std::unique_ptr<ICloudSavesProvider> CloudSavesProviderSelector::SelectProvider(const CloudSavesConfig& config,
                                                                                CloudSavesProvider provider) {
    if (provider == CloudSavesProvider::Firestore)
        return std::make_unique<FireStoreProvider>(config.fireStoreConfig(), config.store);
    return std::make_unique<DummyProvider>();
}

const Users::UserFilesConfig& CloudSavesConfig::files() const {
    if (!_userFilesConfig)
        throw std::logic_error("CloudSavesConfig: _userFilesConfig is not set; give it the game's user files");
    return *_userFilesConfig;
}

Engine::Task<SavingStatus> CloudSavesConfig::Save(CloudArgs cloudArgs) const {
    Users::Result<Users::DumpModel> dump = files().CreateDump();
    if (!dump) {
        Runtime::Log::Error("CloudSavesConfig.Save: not uploaded, the dump is incomplete: " + dump.status.error);
        co_return SavingStatus::Failed;
    }
    cloudArgs.content = dump.value.ToEncryptedString();
    auto provider = CloudSavesProviderSelector::SelectProvider(*this, _cloudSavesProvider);
    co_return co_await provider->Save(std::move(cloudArgs));
}

Engine::Task<LoadResponse> CloudSavesConfig::Load(CloudArgs cloudArgs) const {
    auto provider = CloudSavesProviderSelector::SelectProvider(*this, _cloudSavesProvider);
    co_return co_await provider->Load(std::move(cloudArgs));
}

ComparisonResult CloudSavesConfig::Compare(const ICloudSavesComparer& comparer, std::string_view remoteData) const {
    Users::Result<Users::DumpModel> made = files().CreateDump();
    Users::Result<Users::DumpModel> local = Users::DumpModel::FromEncryptedString(made.value.ToEncryptedString());
    Users::Result<Users::DumpModel> remote = Users::DumpModel::FromEncryptedString(remoteData);
    return comparer.Compare(files(), local.value, remote.value);
}

Users::Result<Users::DumpModel> ReadApplicableDump(std::string_view remoteData) {
    Users::Result<Users::DumpModel> dump = Users::DumpModel::FromEncryptedString(remoteData);
    if (!dump) return dump;
    const Runtime::Bytes key = Runtime::Ascii::GetBytes(dump.value.key);
    for (const Users::DumpFile& entry : dump.value.files) {
        if (entry.value.empty()) continue;
        if (!Users::CryptHelper::DecryptUnsafe(entry.value, key, key).Ok()) {
            dump.status = Users::Status::Failure("the remote dump's entry " + entry.key + " does not decipher");
            return dump;
        }
    }
    return dump;
}

Users::Status CloudSavesConfig::ApplyRemoteSave(std::string_view remoteData) const {
    if (Users::Result<Users::DumpModel> dump = ReadApplicableDump(remoteData); !dump) {
        Runtime::Log::Error("CloudSavesConfig.ApplyRemoteSave: refused, nothing changed: " + dump.status.error);
        return dump.status;
    }
    Users::Status written = files().SetDataByEncryptedJson(remoteData);
    files().LoadFiles();
    return written;
}

} // namespace Halvo::Cloud
