/*
 * Checks the cache that maps scenes to package records, built from a manifest with scene entries
 * alone plus a list of custom package names.
 */
#include "services/bundles/AssetBundlesCache.h"

#include <gtest/gtest.h>

using namespace Halvo::Download;

namespace {

DownloadManifest Scenes(std::vector<DownloadFileScenes> scenes) {
    return DownloadManifest({}, {}, {}, std::move(scenes));
}

TEST(AssetBundlesCacheTest, ASceneListedTwiceBelongsToTheFirstPackage) {
    AssetBundlesCache cache(Scenes({{"a", {"S1", "S2"}}, {"b", {"S2", "S3"}}}), {});
    // "S2" is in both entries and stays with "a". The cache accepts this, while the broker's
    // constructor refuses a scene listed twice.
    EXPECT_EQ(cache.FindSceneBundle("S2")->name(), "a");
    EXPECT_EQ(cache.FindSceneBundle("S3")->name(), "b");
    EXPECT_EQ(cache.FindSceneBundle("S4"), nullptr);
}

TEST(AssetBundlesCacheTest, APackageNamedByTwoSceneEntriesIsRefused) {
    EXPECT_THROW(AssetBundlesCache(Scenes({{"a", {"S1"}}, {"a", {"S2"}}}), {}), std::invalid_argument);
}

TEST(AssetBundlesCacheTest, LoadingMarksKnownPackagesAndIgnoresOthers) {
    // "b" has a record to mark; "unknown" has none, and loading it still succeeds. No package file
    // exists, so loaded is just a flag on the record here.
    AssetBundlesCache cache(Scenes({{"a", {"S1"}}, {"b", {"S2"}}}), {"b", "unknown"});
    EXPECT_TRUE(cache.LoadBundle("unknown").IsCompletedSuccessfully());
    EXPECT_TRUE(cache.LoadCustomBundles().IsCompletedSuccessfully());
    EXPECT_TRUE(cache.FindBundle("b")->isLoaded());
    EXPECT_FALSE(cache.FindBundle("a")->isLoaded());
    EXPECT_FALSE(cache.IsBundleLoaded("b")) << "the queries are not drawn up";
    EXPECT_FALSE(cache.IsBundleAvailable("b"));
}

} // namespace
