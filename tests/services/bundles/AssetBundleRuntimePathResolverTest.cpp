/*
 * Checks how the path resolver combines the manifest, the build-in flag and the state of the
 * download folder into a path and a yes or no. The fixture's manifest has a shipped package, a
 * downloadable one and a name that is in the file list alone. Asking whether a downloadable
 * package exists is not a pure query: it validates the download and can delete files.
 */
#include "BundlesTestSupport.h"

#include "services/bundles/AssetBundleRuntimePathResolver.h"
#include "services/bundles/DefaultAssetBundleRuntimePathResolver.h"

using namespace Halvo::Download;
using namespace Halvo::Download::AssetBundleRuntime;
using BundlesTest::PackageSpec;

namespace {

class PathResolverTest : public BundlesTest::BundlesTestBase {
protected:
    PathResolverTest() {
        // Manifest keeps the order of the specs, so files()[0] is "core" and files()[1] is "level"
        // in the rebuilt manifest.
        manifest = Manifest({{"core", true}, {"level", false}});
        // "extra" is only in the file list: it gets no path.
        manifest = DownloadManifest(manifest.versions(),
                                    {manifest.files()[0], manifest.files()[1], DownloadFileInfo("extra", "", "", 0, 0)},
                                    manifest.dependencies(), manifest.scenes());
    }

    AssetBundleRuntimePathResolver Resolver() {
        return AssetBundleRuntimePathResolver(manifest, config, buildInFolder(), downloadFolder());
    }

    // The local manifest of a complete download of `level` with its real MD5 and size.
    void DownloadLevel(const std::string& md5Override = {}) {
        // The package is written first because the MD5 and the size are taken from the bytes on
        // disk.
        const auto file = Write({"level", false, {}, {{"a.txt", "a"}}});
        const auto hash = Md5Helper::GetFileHash(file);
        ASSERT_TRUE(hash);
        // An empty override means the real hash. The size stays right in both cases, so a wrong
        // override breaks the hash alone.
        const DownloadManifest local({config.GetVersionName()},
                                     {DownloadFileInfo("level", md5Override.empty() ? *hash : md5Override, "", 0,
                                                       static_cast<std::int64_t>(std::filesystem::file_size(file)))},
                                     manifest.dependencies(), {});
        ASSERT_TRUE(local.SaveFile(config.localManifestFile()));
    }

    DownloadManifest manifest;
};

TEST_F(PathResolverTest, ShippedPackagesAreInTheBuildInFolderAndPresentWithoutAnyFile) {
    auto resolver = Resolver();
    EXPECT_EQ(resolver.GetBundlePath("core"), buildInFolder() / "core");
    EXPECT_EQ(resolver.GetBundlePath("level"), downloadFolder() / "level");
    // No test here writes a "core" file; the build-in flag is enough for the answer.
    EXPECT_TRUE(resolver.IsBundleExists("core")) << "no download ever happened";
    EXPECT_FALSE(resolver.IsBundleExists("level"));
}

TEST_F(PathResolverTest, ADownloadedPackageIsPresentOnlyWithTheLocalManifestBesideIt) {
    // With the build-in flag off, Write puts the file into the download folder.
    Write({"level", false, {}, {{"a.txt", "a"}}});
    EXPECT_FALSE(Resolver().IsBundleExists("level")) << "the file alone is not a complete download";
    DownloadLevel();
    EXPECT_TRUE(Resolver().IsBundleExists("level"));
}

TEST_F(PathResolverTest, AskingRunsTheDownloadValidationWhichDropsABrokenFile) {
    DownloadLevel("not-the-hash");
    auto resolver = Resolver();
    EXPECT_FALSE(resolver.IsBundleExists("level"));
    EXPECT_FALSE(std::filesystem::exists(downloadFolder() / "level")) << "validation deleted the failing file";
}

TEST_F(PathResolverTest, NamesOutsideTheDependencyListAreAbsentAndHaveNoPath) {
    auto resolver = Resolver();
    // "extra" has a file entry but no dependency entry, "Core" differs in case, and "missing" is
    // in neither list. Asking for existence gives false, while asking for the path throws, so a
    // caller with an unchecked name has to ask first.
    for (const char* name : {"extra", "Core", "missing"}) {
        EXPECT_FALSE(resolver.IsBundleExists(name)) << name;
        EXPECT_THROW(resolver.GetBundlePath(name), std::out_of_range) << name;
    }
}

TEST_F(PathResolverTest, TheDefaultResolverPointsEveryNameIntoTheShippedFolder) {
    AssetBundles::DefaultAssetBundleRuntimePathResolver resolver;
    // Nothing wrote "abc": this resolver says yes to the name without a file behind it.
    EXPECT_TRUE(resolver.IsBundleExists("abc"));
    EXPECT_EQ(resolver.GetBundlePath("abc"), Engine::Application::streamingAssetsPath() / "bundles" / "abc");
}

} // namespace
