#pragma once

#include "services/cloud/FireStoreConfig.h"
#include "services/cloud/ICloudSavesProvider.h"

#include "platform/sdk/cloudstore/DocumentStore.h"

#include <memory>

namespace Halvo::Cloud {

// Cloud saves in the document store: collection `savesCollectionName`, document = the user id, one field
// `saveContentKey` with the dump. The call presents the user id with the sign-in token; the store refuses
// anything else. Completes at once.
class FireStoreProvider final : public ICloudSavesProvider {
public:
    FireStoreProvider(FireStoreConfig config, std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> store);

    // A save replaces the whole document.
    Engine::Task<SavingStatus> Save(CloudArgs cloudArgs) override;
    // No document: Succeeded with the empty text; no content field: the empty text as well.
    Engine::Task<LoadResponse> Load(CloudArgs cloudArgs) override;

private:
    FireStoreConfig _config;
    std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> _store;
};

} // namespace Halvo::Cloud
