/*
 * Wraps a routine, an enumerator, an end-of-frame wait or an async operation in a planner chain,
 * for two planner editions. Every overload forwards to one template, which takes the chain from
 * the planner of the named edition and adds the value as its single coroutine step. The edition
 * argument is what separates the two namespaces below, so a new kind of step needs an overload in
 * both.
 */
#include "core/adapters/CoroutinesExtension.h"

#include <utility>

namespace Halvo::Core::Asyncs::Internal {
namespace {
// Callers name Edition while Step is deduced; taking the step by value and moving it on lets a
// move-only one through.
template <class Edition, class Step> std::shared_ptr<BasicAsyncChain<Edition>> ChainOf(Step step) {
    auto chain = BasicPlanner<Edition>::Chain();
    chain->AddCoroutine(std::move(step));
    return chain;
}
} // namespace
} // namespace Halvo::Core::Asyncs::Internal

namespace Halvo::Core::Asyncs::CoroutinesExtension {

using Internal::ChainOf;
using Internal::HalvoEdition;

std::shared_ptr<AsyncChain> AsAsync(Engine::Routine routine) {
    return ChainOf<HalvoEdition>(std::move(routine));
}
std::shared_ptr<AsyncChain> AsAsync(Enumerator enumerator) {
    return ChainOf<HalvoEdition>(std::move(enumerator));
}
std::shared_ptr<AsyncChain> AsAsync(Engine::WaitForEndOfFrame wait) {
    return ChainOf<HalvoEdition>(wait);
}
std::shared_ptr<AsyncChain> AsAsync(Engine::AsyncOperationHandle operation) {
    return ChainOf<HalvoEdition>(std::move(operation));
}

} // namespace Halvo::Core::Asyncs::CoroutinesExtension

namespace Pirrel::Asyncs::CoroutinesExtension {

using Halvo::Core::Asyncs::Enumerator;
using Halvo::Core::Asyncs::Internal::ChainOf;
using Internal::PirrelEdition;

std::shared_ptr<AsyncChain> AsAsync(Engine::Routine routine) {
    return ChainOf<PirrelEdition>(std::move(routine));
}
std::shared_ptr<AsyncChain> AsAsync(Enumerator enumerator) {
    return ChainOf<PirrelEdition>(std::move(enumerator));
}
std::shared_ptr<AsyncChain> AsAsync(Engine::WaitForEndOfFrame wait) {
    return ChainOf<PirrelEdition>(wait);
}
std::shared_ptr<AsyncChain> AsAsync(Engine::AsyncOperationHandle operation) {
    return ChainOf<PirrelEdition>(std::move(operation));
}

} // namespace Pirrel::Asyncs::CoroutinesExtension
