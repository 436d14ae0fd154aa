/*
 * Stores each direct dependency under both of its ends and walks the resulting graph either way,
 * breadth-first. One walk follows what a package needs, the other who needs it. Both begin by
 * emptying the shared queue and the caller's result, so nothing carries over between calls.
 */
#include "services/bundles/AssetBundleDependencyResolver.h"

#include "core/utils/DictionaryExtension.h"

namespace Halvo::Download::AssetBundleRuntime {

using Core::DictionaryExtension::GetOrAdd;

void AssetBundleDependencyResolver::AddDependency(AssetBundleRuntimeInfo* bundle, AssetBundleRuntimeInfo* dependency) {
    auto edge = std::make_shared<const AssetBundleDependency>(bundle, dependency);
    GetOrAdd(_bundleToDependencies, bundle, &CreateList).push_back(edge);
    GetOrAdd(_dependencyToBundles, dependency, &CreateList).push_back(edge);
}

void AssetBundleDependencyResolver::BuildDependencyStack(AssetBundleRuntimeInfo* bundle, Stack& result) {
    result.clear();
    _workSet.clear();
    _workQueue = {};
    _workQueue.push(bundle);
    while (!_workQueue.empty()) {
        AssetBundleRuntimeInfo* record = _workQueue.front();
        _workQueue.pop();
        result.push_back(record);
        // Marked only now, not when queued: if A needs B and C, and both need D, the stack becomes
        // A, B, C, D, D.
        _workSet.insert(record);
        for (const auto& edge : GetOrAdd(_bundleToDependencies, record, &CreateList))
            if (!_workSet.contains(edge->dependency()))
                _workQueue.push(edge->dependency());
    }
}

void AssetBundleDependencyResolver::BuildDependedBundlesSet(AssetBundleRuntimeInfo* dependency, Set& result) {
    result.clear();
    _workQueue = {};
    _workQueue.push(dependency);
    while (!_workQueue.empty()) {
        AssetBundleRuntimeInfo* record = _workQueue.front();
        _workQueue.pop();
        // The result doubles as the visited set: with A needing B and B needing C, a walk from C
        // collects C, B and A, and a cycle ends.
        result.insert(record);
        for (const auto& edge : GetOrAdd(_dependencyToBundles, record, &CreateList))
            if (!result.contains(edge->bundle()))
                _workQueue.push(edge->bundle());
    }
}

} // namespace Halvo::Download::AssetBundleRuntime
