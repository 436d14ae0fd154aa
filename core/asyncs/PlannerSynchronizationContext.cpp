/*
 * Drives the registered chains from one list, in registration order. Update advances each chain by
 * one UpdateChain call and hands those that are done or failed to Finish, which reports
 * completion, lowers the layer's count and removes the chain. Handlers may change the list during
 * a pass, so the loops go by index and hold their own reference to the current chain.
 */
#include "core/asyncs/PlannerSynchronizationContext.h"

#include "core/asyncs/AsyncChainCore.h"
#include "core/asyncs/AsyncStateTimer.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Halvo::Core::Asyncs::Internal {

void PlannerSynchronizationContext::Register(std::shared_ptr<AsyncChainCore> chain) {
    _chains.push_back(std::move(chain));
}

std::shared_ptr<AsyncChainCore> PlannerSynchronizationContext::Empty() {
    auto chain = std::make_shared<AsyncChainCore>(*this);
    chain->AddState(std::make_shared<AsyncStateEmpty>());
    Register(chain);
    return chain;
}

void PlannerSynchronizationContext::Update() {
    for (std::size_t index = 0; index < _chains.size();) {
        auto chain = _chains[index];
        if (GetLayer(chain->layer()).paused) {
            ++index;
            continue;
        }
        // An exception is logged and then finishes the chain like a normal end; only Ok on an
        // incomplete chain keeps it.
        auto result = chain->UpdateChain();
        if (result == AsyncCommandResult::Exception)
            Runtime::Log::Info("Cain '" + chain->id() + "' finished terminated with exception");
        else if (result == AsyncCommandResult::Ok && !chain->isComplete()) {
            ++index;
            continue;
        }
        // The index stays put, because removal shifts the next chain into it: with A, B, C and B
        // done at 1, C is next at 1.
        Finish(index, chain);
    }
}

void PlannerSynchronizationContext::Finish(std::size_t index, const std::shared_ptr<AsyncChainCore>& chain) {
    chain->ReportComplete();
    GetLayer(chain->layer()).Dec();
    // A handler may have registered chains; they come after this one, so it is still at `index`.
    if (index < _chains.size() && _chains[index] == chain)
        _chains.erase(_chains.begin() + static_cast<std::ptrdiff_t>(index));
    else
        std::erase(_chains, chain);
}

void PlannerSynchronizationContext::TerminateChains(AsyncLayer mask) {
    const auto count = _chains.size();
    // Chains added during the loop lie past the fixed count and are spared; the second bound
    // covers a list that shrank.
    for (std::size_t index = 0; index < count && index < _chains.size(); ++index) {
        auto chain = _chains[index];
        const auto layer = static_cast<std::int32_t>(chain->layer());
        // Every bit of the layer must be in the mask: layer 2 matches mask 3, layer 1 does not
        // match mask 2.
        if ((layer & static_cast<std::int32_t>(mask)) == layer) chain->Terminate();
    }
}

ChainLayer& PlannerSynchronizationContext::GetLayer(AsyncLayer layer) {
    // A negative value turns into a huge slot, so the one upper check rejects it too.
    const auto slot = static_cast<std::size_t>(layer);
    if (slot >= _chainsLayers.size())
        throw std::out_of_range("PlannerSynchronizationContext::GetLayer: layer " +
                                std::to_string(static_cast<std::int32_t>(layer)) + " has no slot; pass an AsyncLayer");
    return _chainsLayers[slot];
}

void PlannerSynchronizationContext::ResetForTests() {
    auto dropped = std::move(_chains);
    _chains.clear();
    for (auto& layer : _chainsLayers) layer.ResetForTests();
}

} // namespace Halvo::Core::Asyncs::Internal
