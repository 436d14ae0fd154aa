#pragma once

#include "services/cloud/CloudTypes.h"
#include "services/cloud/FireStoreConfig.h"
#include "services/cloud/ICloudSavesComparer.h"

#include "services/users/UserFileStatus.h"
#include "services/users/UserFilesConfig.h"

#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/Result.h"
#include "platform/sdk/cloudstore/DocumentStore.h"

#include <memory>
#include <string_view>

namespace Halvo::Cloud {

// The entry of cloud saves: uploads the dump of its user files, loads it back, compares and applies a loaded copy.
// Each call selects a new provider.
class CloudSavesConfig {
public:
    CloudSavesProvider _cloudSavesProvider = CloudSavesProvider::None;
    // Not stored: the user files of the dump; set by the owner.
    std::shared_ptr<Users::UserFilesConfig> _userFilesConfig;
    FireStoreConfig _fireStoreConfig;
    // Not stored: the document store the Firestore provider talks to; set by its owner.
    std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> store;

    HALVO_FIELDS(CloudSavesConfig, HALVO_FIELD(_cloudSavesProvider, "_cloudSavesProvider"),
                 HALVO_FIELD(_fireStoreConfig, "_fireStoreConfig"))

    const FireStoreConfig& fireStoreConfig() const { return _fireStoreConfig; }

    // Fills `content` with the enciphered dump and hands it to the provider. A dump with an unreadable file is
    // not uploaded (Failed), so a partial copy never replaces a whole one.
    Engine::Task<SavingStatus> Save(CloudArgs cloudArgs) const;
    Engine::Task<LoadResponse> Load(CloudArgs cloudArgs) const;
    ComparisonResult Compare(const ICloudSavesComparer& comparer, std::string_view remoteData) const;
    // Writes the remote dump into the user files, then loads every model of the set. A dump that doesn't read,
    // or has an entry that doesn't decipher, is refused whole: nothing is written, nothing reloaded.
    Runtime::Status<Users::UserFileStatus> ApplyRemoteSave(std::string_view remoteData) const;

private:
    const Users::UserFilesConfig& files() const;
};

// For cloud saves through Firestore that have no document store yet: the one on this machine
// (DocumentStore::DefaultPath, checked with sign-in's identity tokens). One that does not open is logged and left
// unset, so that the saves and loads fail.
void OpenLocalStore(CloudSavesConfig& config);

// Refuses a dump that can't be applied whole; the failure names why. The empty text is the empty dump.
Runtime::Result<Users::DumpModel, Users::UserFileStatus> ReadApplicableDump(std::string_view remoteData);

class ICloudSavesProvider;

class CloudSavesProviderSelector {
public:
    // Firestore: a provider over the config's document store; any other value: the DummyProvider.
    static std::unique_ptr<ICloudSavesProvider> SelectProvider(const CloudSavesConfig& config,
                                                               CloudSavesProvider provider);
};

} // namespace Halvo::Cloud
