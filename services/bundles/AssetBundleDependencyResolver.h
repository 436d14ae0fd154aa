#pragma once

#include "services/bundles/AssetBundleDependency.h"

#include <memory>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Halvo::Download::AssetBundleRuntime {

// The direct-dependency graph between package records (not owned: the broker owns them) and its walks. The
// walk's queue and set are kept and reused, so walks never overlap. Frame thread only.
class AssetBundleDependencyResolver {
public:
    using Edges = std::vector<std::shared_ptr<const AssetBundleDependency>>;
    // Used as a stack: the top is the back.
    using Stack = std::vector<AssetBundleRuntimeInfo*>;
    using Set = std::unordered_set<AssetBundleRuntimeInfo*>;

    AssetBundleDependencyResolver() = default;

    // Appends one edge to both directions; the same pair twice is two edges.
    void AddDependency(AssetBundleRuntimeInfo* bundle, AssetBundleRuntimeInfo* dependency);
    // Breadth-first from `bundle`, pushing each record as it is dequeued: `bundle` lies at the bottom, so popping
    // gives the deepest and last-found records first. A record reached twice before it is dequeued is pushed
    // twice; one already dequeued is never queued again, so cycles end.
    void BuildDependencyStack(AssetBundleRuntimeInfo* bundle, Stack& result);
    // `dependency` and every record that needs it, directly or not.
    void BuildDependedBundlesSet(AssetBundleRuntimeInfo* dependency, Set& result);

    static Edges CreateList() { return {}; }

private:
    std::unordered_map<AssetBundleRuntimeInfo*, Edges> _bundleToDependencies;
    std::unordered_map<AssetBundleRuntimeInfo*, Edges> _dependencyToBundles;
    std::queue<AssetBundleRuntimeInfo*> _workQueue;
    Set _workSet;
};

} // namespace Halvo::Download::AssetBundleRuntime
