/*
 * Turns each save or load into one document store call and maps the store's status to the cloud
 * one. Without a store, either call logs an error and fails. The work is done before the method
 * returns, so the task handed back is already completed. Refused credentials are reported apart
 * from other failures.
 */
#include "services/cloud/FireStoreProvider.h"

#include "platform/runtime/Log.h"

#include <utility>

namespace Halvo::Cloud {

namespace {

using Engine::Sdk::CloudStore::Credentials;
using Engine::Sdk::CloudStore::StoreStatus;

// Either code means the store did not accept the sign-in: PermissionDenied on a load becomes
// LoadingStatus::AuthenticationFailed, while a status outside these two becomes Failed.
bool IsAuthFailure(StoreStatus status) {
    return status == StoreStatus::Unauthenticated || status == StoreStatus::PermissionDenied;
}

} // namespace

FireStoreProvider::FireStoreProvider(FireStoreConfig config,
                                     std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> store)
    : _config(std::move(config))
    , _store(std::move(store)) {}

Engine::Task<SavingStatus> FireStoreProvider::Save(CloudArgs cloudArgs) {
    if (!_store) {
        Runtime::Log::Error("FireStoreProvider.Save: no document store is configured");
        return Engine::Task<SavingStatus>::FromResult(SavingStatus::Failed);
    }
    // The user id serves both as the claimed identity and as the document name, so it is copied;
    // only the content, used once, is moved.
    Runtime::Status<StoreStatus> set =
        _store->Set(Credentials{cloudArgs.userId, cloudArgs.token}, _config.savesCollectionName(), cloudArgs.userId,
                    {{_config.saveContentKey(), std::move(cloudArgs.content)}});
    if (set.Ok())
        return Engine::Task<SavingStatus>::FromResult(SavingStatus::Succeeded);
    Runtime::Log::Error("FireStoreProvider.Save: " + set.message());
    return Engine::Task<SavingStatus>::FromResult(IsAuthFailure(set.code()) ? SavingStatus::AuthenticationFailed
                                                                            : SavingStatus::Failed);
}

Engine::Task<LoadResponse> FireStoreProvider::Load(CloudArgs cloudArgs) {
    if (!_store) {
        Runtime::Log::Error("FireStoreProvider.Load: no document store is configured");
        return Engine::Task<LoadResponse>::FromResult(LoadResponse(LoadingStatus::Failed));
    }
    Runtime::Result<std::optional<Engine::Sdk::CloudStore::Fields>, StoreStatus> get =
        _store->Get(Credentials{cloudArgs.userId, cloudArgs.token}, _config.savesCollectionName(), cloudArgs.userId);
    if (!get.Ok()) {
        Runtime::Log::Error("FireStoreProvider.Load: " + get.message());
        return Engine::Task<LoadResponse>::FromResult(
            LoadResponse(IsAuthFailure(get.code()) ? LoadingStatus::AuthenticationFailed : LoadingStatus::Failed));
    }
    const std::optional<Engine::Sdk::CloudStore::Fields>& fields = get.value();
    // The call succeeded but there is no document, as for a user who has not saved yet. That is
    // not a failure, so the caller gets Succeeded with empty text.
    if (!fields)
        return Engine::Task<LoadResponse>::FromResult(LoadResponse(std::string()));
    auto content = fields->find(_config.saveContentKey());
    return Engine::Task<LoadResponse>::FromResult(
        LoadResponse(content == fields->end() ? std::string() : content->second));
}

} // namespace Halvo::Cloud
