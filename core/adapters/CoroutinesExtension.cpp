#include "core/adapters/CoroutinesExtension.h"

#include <utility>

namespace Halvo::Core::Asyncs::CoroutinesExtension {

namespace {
template <class Step>
std::shared_ptr<AsyncChain> ChainOf(Step step) {
    auto chain = Planner::Chain();
    chain->AddCoroutine(std::move(step));
    return chain;
}
} // namespace

std::shared_ptr<AsyncChain> AsAsync(Engine::Routine routine) { return ChainOf(std::move(routine)); }
std::shared_ptr<AsyncChain> AsAsync(Enumerator enumerator) { return ChainOf(std::move(enumerator)); }
std::shared_ptr<AsyncChain> AsAsync(Engine::WaitForEndOfFrame wait) { return ChainOf(wait); }
std::shared_ptr<AsyncChain> AsAsync(Engine::AsyncOperationHandle operation) { return ChainOf(std::move(operation)); }

} // namespace Halvo::Core::Asyncs::CoroutinesExtension
