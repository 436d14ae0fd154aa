/*
 * Answers both saving and loading with a logged warning and an already completed Failed result,
 * without looking at the arguments it is given.
 */
#include "services/cloud/DummyProvider.h"

#include "platform/runtime/Log.h"

namespace Halvo::Cloud {

Engine::Task<SavingStatus> DummyProvider::Save(CloudArgs) {
    Runtime::Log::Warning(kUnavailable);
    return Engine::Task<SavingStatus>::FromResult(SavingStatus::Failed);
}

Engine::Task<LoadResponse> DummyProvider::Load(CloudArgs) {
    Runtime::Log::Warning(kUnavailable);
    return Engine::Task<LoadResponse>::FromResult(LoadResponse(LoadingStatus::Failed));
}

} // namespace Halvo::Cloud
