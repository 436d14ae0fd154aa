#include "services/cloud/FireStoreProvider.h"

#include "platform/runtime/Log.h"

#include <utility>

namespace Halvo::Cloud {

namespace {

using Engine::Sdk::CloudStore::Credentials;
using Engine::Sdk::CloudStore::StoreStatus;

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
    Engine::Sdk::CloudStore::SetResult set =
        _store->Set(Credentials{cloudArgs.userId, cloudArgs.token}, _config.savesCollectionName(), cloudArgs.userId,
                    {{_config.saveContentKey(), std::move(cloudArgs.content)}});
    if (set.Ok())
        return Engine::Task<SavingStatus>::FromResult(SavingStatus::Succeeded);
    Runtime::Log::Error("FireStoreProvider.Save: " + set.error);
    return Engine::Task<SavingStatus>::FromResult(IsAuthFailure(set.status) ? SavingStatus::AuthenticationFailed
                                                                            : SavingStatus::Failed);
}

Engine::Task<LoadResponse> FireStoreProvider::Load(CloudArgs cloudArgs) {
    if (!_store) {
        Runtime::Log::Error("FireStoreProvider.Load: no document store is configured");
        return Engine::Task<LoadResponse>::FromResult(LoadResponse(LoadingStatus::Failed));
    }
    Engine::Sdk::CloudStore::GetResult get =
        _store->Get(Credentials{cloudArgs.userId, cloudArgs.token}, _config.savesCollectionName(), cloudArgs.userId);
    if (!get.Ok()) {
        Runtime::Log::Error("FireStoreProvider.Load: " + get.error);
        return Engine::Task<LoadResponse>::FromResult(
            LoadResponse(IsAuthFailure(get.status) ? LoadingStatus::AuthenticationFailed : LoadingStatus::Failed));
    }
    if (!get.fields)
        return Engine::Task<LoadResponse>::FromResult(LoadResponse(std::string()));
    auto content = get.fields->find(_config.saveContentKey());
    return Engine::Task<LoadResponse>::FromResult(
        LoadResponse(content == get.fields->end() ? std::string() : content->second));
}

} // namespace Halvo::Cloud
