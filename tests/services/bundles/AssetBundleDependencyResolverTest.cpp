/*
 * Checks the order in which the dependency resolver fills its stack, and the set of dependents it
 * collects upward, on small graphs written as lists of name pairs. The Graph helper turns each
 * name into one record and feeds the pairs to the resolver, and the tests then compare names or
 * record pointers. Results are read from the back of the stack, so a dependency comes out before
 * the bundle that needs it.
 */
#include "services/bundles/AssetBundleDependencyResolver.h"
#include "services/bundles/AssetBundleRuntimeInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Halvo::Download::AssetBundleRuntime;

namespace {

struct GraphCase {
    const char* title;
    std::vector<std::pair<std::string, std::string>> edges; // (bundle, dependency)
    std::string root;
    // Names from the back of the stack to the front, the reverse of the push order: the tree case
    // pushes A, B, C, D and reads D, C, B, A.
    std::vector<std::string> popOrder;
};

class Graph {
public:
    explicit Graph(const std::vector<std::pair<std::string, std::string>>& edges) {
        for (const auto& [bundle, dependency] : edges)
            resolver.AddDependency(Record(bundle), Record(dependency));
    }

    AssetBundleRuntimeInfo* Record(const std::string& name) {
        // A name seen before finds its filled slot, so it gives the same pointer again. The set
        // comparisons below rest on this.
        auto& slot = _records[name];
        if (!slot)
            slot = std::make_unique<AssetBundleRuntimeInfo>(name);
        return slot.get();
    }

    std::vector<std::string> PopAll(AssetBundleDependencyResolver::Stack& stack) {
        std::vector<std::string> names;
        // Empties the caller's stack while reading it.
        for (; !stack.empty(); stack.pop_back())
            names.push_back(stack.back()->name());
        return names;
    }

    AssetBundleDependencyResolver resolver;

private:
    std::map<std::string, std::unique_ptr<AssetBundleRuntimeInfo>> _records;
};

const GraphCase Cases[] = {
    {"no dependencies", {}, "A", {"A"}},
    {"a tree", {{"A", "B"}, {"A", "C"}, {"B", "D"}}, "A", {"D", "C", "B", "A"}},
    {"a shared dependency is reached twice before it is dequeued",
     {{"A", "B"}, {"A", "C"}, {"B", "D"}, {"C", "D"}},
     "A",
     {"D", "D", "C", "B", "A"}},
    {"a cycle ends", {{"A", "B"}, {"B", "A"}}, "A", {"B", "A"}},
    {"the walk starts where it is asked", {{"A", "B"}, {"B", "C"}}, "B", {"C", "B"}},
};

TEST(AssetBundleDependencyResolverTest, DependencyStacksPopDeepestAndLastFoundFirst) {
    for (const auto& c : Cases) {
        Graph graph(c.edges);
        // No expected order holds "stale", so a walk that kept the old contents of the stack would
        // fail here.
        AssetBundleDependencyResolver::Stack stack{graph.Record("stale")};
        graph.resolver.BuildDependencyStack(graph.Record(c.root), stack);
        EXPECT_EQ(graph.PopAll(stack), c.popOrder) << c.title;
    }
}

TEST(AssetBundleDependencyResolverTest, WalksReuseTheirStateAndDependedSetsGoUpward) {
    Graph graph({{"A", "D"}, {"B", "D"}, {"C", "B"}, {"E", "A"}});
    AssetBundleDependencyResolver::Stack stack;
    graph.resolver.BuildDependencyStack(graph.Record("E"), stack);
    // The stack still holds the walk from E, which also passed D. D must turn up again, so the
    // marks of visited bundles may not outlive a walk.
    graph.resolver.BuildDependencyStack(graph.Record("C"), stack);
    EXPECT_EQ(graph.PopAll(stack), (std::vector<std::string>{"D", "B", "C"})) << "nothing of the first walk is left";

    AssetBundleDependencyResolver::Set set;
    graph.resolver.BuildDependedBundlesSet(graph.Record("D"), set);
    // The starting bundle belongs to its own set. A and B need D directly, E gets in through A and
    // C through B.
    EXPECT_EQ(set, (AssetBundleDependencyResolver::Set{graph.Record("D"), graph.Record("A"), graph.Record("B"),
                                                       graph.Record("C"), graph.Record("E")}));
    // The set is passed in full and comes back with A and E alone, so it is replaced and not added
    // to.
    graph.resolver.BuildDependedBundlesSet(graph.Record("A"), set);
    EXPECT_EQ(set, (AssetBundleDependencyResolver::Set{graph.Record("A"), graph.Record("E")}));
}

TEST(AssetBundleDependencyResolverTest, TheSamePairTwiceIsTwoEdges) {
    Graph graph({{"A", "B"}, {"A", "B"}});
    AssetBundleDependencyResolver::Stack stack;
    graph.resolver.BuildDependencyStack(graph.Record("A"), stack);
    EXPECT_EQ(graph.PopAll(stack), (std::vector<std::string>{"B", "B", "A"}));
}

} // namespace
