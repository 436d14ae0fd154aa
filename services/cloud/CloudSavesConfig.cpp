/*
 * Moves the user files between this machine and a cloud provider as one enciphered dump. Saving
 * makes the dump and passes it to a provider selected for that call. Loading only returns the
 * provider's response; applying it is a separate step that checks the whole dump before the files
 * are written. Comparing makes a fresh local dump and leaves the verdict to the comparer. The user
 * files have to be set first, and Firestore also needs the document store, which OpenLocalStore
 * can supply.
 */
#include "services/cloud/CloudSavesConfig.h"

#include "services/cloud/AuthCloudSignIn.h"
#include "services/cloud/DummyProvider.h"
#include "services/cloud/FireStoreProvider.h"

#include "services/users/CryptHelper.h"

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Cloud {

// A store that is already set is kept, so a second call does not open another.
void OpenLocalStore(CloudSavesConfig& config) {
    if (config._cloudSavesProvider != CloudSavesProvider::Firestore || config.store)
        return;
    auto opened = Engine::Sdk::CloudStore::DocumentStore::Open(Engine::Sdk::CloudStore::DocumentStore::DefaultPath(),
                                                               std::make_shared<IdentityTokenVerifier>());
    if (opened.Ok())
        config.store = std::move(opened).value();
    else
        Runtime::Log::Error("CloudSavesConfig: the cloud store does not open, cloud saves fail: " + opened.message());
}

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
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = files().CreateDump();
    if (!dump.Ok()) {
        Runtime::Log::Error("CloudSavesConfig.Save: not uploaded, the dump is incomplete: " + dump.message());
        co_return SavingStatus::Failed;
    }
    cloudArgs.content = dump.value().ToEncryptedString();
    // The provider is a local of this coroutine and so lives until the awaited call is done.
    // Returning its task without awaiting it would destroy the provider first.
    auto provider = CloudSavesProviderSelector::SelectProvider(*this, _cloudSavesProvider);
    co_return co_await provider->Save(std::move(cloudArgs));
}

Engine::Task<LoadResponse> CloudSavesConfig::Load(CloudArgs cloudArgs) const {
    auto provider = CloudSavesProviderSelector::SelectProvider(*this, _cloudSavesProvider);
    co_return co_await provider->Load(std::move(cloudArgs));
}

ComparisonResult CloudSavesConfig::Compare(const ICloudSavesComparer& comparer, std::string_view remoteData) const {
    // A dump with an unreadable file is still compared as far as it goes.
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> made = files().CreateDump();
    // The local dump is enciphered and read back so that it reaches the comparer by the same path
    // as the remote one.
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> local =
        Users::DumpModel::FromEncryptedString(made.partial().ToEncryptedString());
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> remote = Users::DumpModel::FromEncryptedString(remoteData);
    return comparer.Compare(files(), local.partial(), remote.partial());
}

// Deciphers each non-empty entry only to learn whether it can be done; the plain text is dropped.
// The first entry that fails ends the check.
Runtime::Result<Users::DumpModel, Users::UserFileStatus> ReadApplicableDump(std::string_view remoteData) {
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = Users::DumpModel::FromEncryptedString(remoteData);
    if (!dump.Ok())
        return dump;
    const Runtime::Bytes key = Runtime::Ascii::GetBytes(dump.value().key);
    for (const Users::DumpFile& entry : dump.value().files) {
        if (entry.value.empty())
            continue;
        if (!Users::CryptHelper::DecryptUnsafe(entry.value, key, key).Ok()) {
            // The text is built before the dump is moved, because `entry` refers into that dump.
            std::string why = "the remote dump's entry " + entry.key + " does not decipher";
            return {Users::UserFileStatus::Undecipherable, std::move(why), std::move(dump).value()};
        }
    }
    return dump;
}

Runtime::Status<Users::UserFileStatus> CloudSavesConfig::ApplyRemoteSave(std::string_view remoteData) const {
    // The check comes before any write: with three entries of which the last does not decipher,
    // the first two are not written either.
    if (Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = ReadApplicableDump(remoteData); !dump.Ok()) {
        Runtime::Log::Error("CloudSavesConfig.ApplyRemoteSave: refused, nothing changed: " + dump.message());
        return Runtime::Status<Users::UserFileStatus>::FailureOf(dump);
    }
    Runtime::Status<Users::UserFileStatus> written = files().SetDataByEncryptedJson(remoteData);
    // The models are reloaded whatever the write returned; the caller gets the write's status.
    files().LoadFiles();
    return written;
}

} // namespace Halvo::Cloud
