/*
 * Runs whole updates against a local content server and judges each from several sides: the
 * returned response, the requests the server recorded, the files left on disk and the progress
 * reports. An update reads files.manifest first, then fetches each bundle it still needs into a
 * .download file, which becomes the .bundle once its MD5 matches. The remote manifest replaces the
 * local one only when the update succeeds, so after a failure the tests look for the old manifest,
 * or for none. Server hits and progress reports pile up across updates within a test, so a test
 * that calls Update twice clears them or expects the sum.
 */
#include "DownloadConfigFixture.h"

#include "platform/runtime/Log.h"

using namespace Halvo::Download;
using DownloadTest::ContentServer;
using DownloadTest::DownloadConfigTest;
using DownloadTest::Entry;

namespace {

// Keeps order and repeats, so comparing the whole list proves which paths were asked for, in what
// order, and that nothing else was requested.
std::vector<std::string> HitPaths(const ContentServer& server) {
    std::vector<std::string> paths;
    for (const auto& hit : server.hits())
        paths.push_back(hit.path);
    return paths;
}

} // namespace

// a.bundle has 5000 bytes and b.bundle 3000, which gives the total of 8000. In chunks of 1024
// bytes that takes at least 5 reports for a (4 x 1024 = 4096, then 904) and 3 for b (2 x 1024 =
// 2048, then 952).
TEST_F(DownloadConfigTest, FirstUpdateDownloadsWhatTheBuildInManifestDoesNotShip) {
    const auto response = Update();
    ASSERT_EQ(response.status(), LoadingAssetsStatus::Ok) << response.responseStatusString;
    EXPECT_EQ(response.responseStatusString, "Ok");
    EXPECT_EQ(response.responseCodeString, "");
    EXPECT_EQ(Read("a.bundle"), a);
    EXPECT_EQ(Read("b.bundle"), b);
    EXPECT_FALSE(std::filesystem::exists(Downloaded("core.bundle")));
    // The manifest has to come first, because it decides which bundles follow.
    EXPECT_EQ(HitPaths(server),
              (std::vector<std::string>{std::string(Bucket) + "files.manifest", std::string(Bucket) + "a.bundle",
                                        std::string(Bucket) + "b.bundle"}));
    // A fresh download sends a range too. Its end is inclusive, so 5000 bytes are 0-4999.
    EXPECT_EQ(server.RangesOf(std::string(Bucket) + "a.bundle"), std::vector<std::string>{"bytes=0-4999"});
    EXPECT_EQ(Read("files.manifest"), response.manifest.ToString()) << "the remote manifest becomes the local one";
    EXPECT_TRUE(config->IsLoadedAssetbundles());

    // Every chunk of 1 KiB at most is reported; totals cover the download list only (core is not on it).
    ASSERT_GE(reports.size(), 2u + 5u + 3u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].totalBytesLength(), 8000);
        // The total must not fall back when the second file starts, since it runs over the whole
        // download list and not over one file.
        if (i > 0) {
            EXPECT_GE(reports[i].totalBytesLoaded(), reports[i - 1].totalBytesLoaded());
        }
    }
    EXPECT_EQ(reports.back().totalBytesLoaded(), 8000);
    // The first report of a file comes before any of its bytes, so a listener sees the file start
    // at 0.
    EXPECT_EQ(ReportsOf("a.bundle").front().currentBytesLoaded(), 0);

    // Nothing changed remotely: the next update only reads the manifest.
    server.ClearHits();
    EXPECT_EQ(Update().status(), LoadingAssetsStatus::Ok);
    EXPECT_EQ(HitPaths(server), std::vector<std::string>{std::string(Bucket) + "files.manifest"});
    // One reachability check for each of the two updates, even though the second had nothing to
    // download.
    EXPECT_EQ(internet->calls, 2);
}

// The first update leaves a partial a.download behind, and the second one continues from its
// length instead of asking for the whole file.
TEST_F(DownloadConfigTest, ResumesAFileWhoseConnectionDroppedMidway) {
    const auto aPath = std::string(Bucket) + "a.bundle";
    // The rule's numbers are the byte count, the HTTP status and how many requests it applies to.
    // Here one reply breaks off after 2000 bytes, and the next request for the same path is served
    // in full without the rule being reset.
    server.SetRule(aPath, {ContentServer::Mode::AbortAfter, 2000, 0, 1});
    const auto failed = Update();
    EXPECT_EQ(failed.status(), LoadingAssetsStatus::Error);
    EXPECT_EQ(failed.responseStatusString, "validation error");
    EXPECT_EQ(Read("a.download"), a.substr(0, 2000)) << "what arrived stays for the next attempt";
    EXPECT_FALSE(std::filesystem::exists(Downloaded("a.bundle")));
    // With no local manifest stored, the content does not count as updated and the next update
    // works through the list again.
    EXPECT_FALSE(config->IsLocalManifestFileExists());

    // Without this, front() below would return the first report of the failed update, which starts
    // at 0.
    reports.clear();
    const auto resumed = Update();
    ASSERT_EQ(resumed.status(), LoadingAssetsStatus::Ok) << resumed.responseStatusString;
    // The hits were not cleared, so the list covers both updates: the whole file first, then from
    // byte 2000, the length of the partial file, to the end.
    EXPECT_EQ(server.RangesOf(aPath), (std::vector<std::string>{"bytes=0-4999", "bytes=2000-4999"}));
    EXPECT_EQ(Read("a.bundle"), a);
    EXPECT_FALSE(std::filesystem::exists(Downloaded("a.download")));
    const auto aReports = ReportsOf("a.bundle");
    EXPECT_EQ(aReports.front().currentBytesLoaded(), 2000) << "resumed bytes count from the start";
    EXPECT_EQ(aReports.back().currentBytesLoaded(), 5000);
}

// A server reply that must not be appended to a partial file.
struct UnresumableCase {
    // Becomes part of the generated test name, so it must be unique and hold only letters and
    // digits.
    const char* what;
    ContentServer::Rule rule;
};

class DownloadConfigRestartTest : public DownloadConfigTest, public testing::WithParamInterface<UnresumableCase> {};

// The partial file holds 1500 correct bytes, but the server does not answer with the part that was
// asked for. Appending a full 5000-byte reply would give 6500 bytes, so the update has to drop the
// partial file and ask again from 0.
TEST_P(DownloadConfigRestartTest, RestartsTheFileFromZeroInsteadOfSplicing) {
    const auto aPath = std::string(Bucket) + "a.bundle";
    // The partial file is planted before any update has run, so the folder is created here first.
    Halvo::Download::DownloadConfig::CreateBundlesDownloadPath();
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Downloaded("a.download"), a.substr(0, 1500)));
    server.SetRule(aPath, GetParam().rule);
    // Has to exist before Update runs, as the checks below read the messages logged during it.
    Runtime::LogCapture log;

    const auto response = Update();
    ASSERT_EQ(response.status(), LoadingAssetsStatus::Ok) << response.responseStatusString;
    // Both requests belong to the single Update above: the failed resume, then the full download.
    EXPECT_EQ(server.RangesOf(aPath), (std::vector<std::string>{"bytes=1500-4999", "bytes=0-4999"}));
    EXPECT_EQ(Read("a.bundle"), a);
    EXPECT_TRUE(log.Contains("could not resume"));
    EXPECT_FALSE(log.Contains("failed validation")) << "the reply was refused before any MD5 check";
    // Counting the refused reply as well would push the file past its 5000 bytes and the total
    // past 8000.
    const auto last = ReportsOf("a.bundle").back();
    EXPECT_EQ(last.currentBytesLoaded(), 5000) << "bytes of the refused reply are not counted";
    EXPECT_EQ(reports.back().totalBytesLoaded(), 8000);
}

// The last two rules apply to one reply only, so that the restart from 0 gets a proper answer.
// IgnoreRange needs no such limit: a request for 0-4999 is answered correctly even when its range
// is ignored.
INSTANTIATE_TEST_SUITE_P(
    Replies, DownloadConfigRestartTest,
    testing::Values(UnresumableCase{"IgnoresRange", {ContentServer::Mode::IgnoreRange}},
                    UnresumableCase{"WrongRangeStart", {ContentServer::Mode::WrongRangeStart, 0, 0, 1}},
                    UnresumableCase{"RangeNotSatisfiable", {ContentServer::Mode::Status, 0, 416, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DownloadConfigTest, AFileFailingMd5IsFetchedOnceMoreThenTheUpdateFails) {
    const auto aPath = std::string(Bucket) + "a.bundle";
    struct Case {
        const char* what;
        // How many replies are corrupted; -1 corrupts every one.
        int corruptTimes;
        LoadingAssetsStatus status;
    } cases[] = {{"corrupted once", 1, LoadingAssetsStatus::Ok}, {"always corrupted", -1, LoadingAssetsStatus::Error}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start with nothing on disk, otherwise the bundle fetched by the first
        // case would already be there and no request would follow.
        std::filesystem::remove_all(Halvo::Download::DownloadConfig::bundlesDownloadPath());
        server.ClearHits();
        server.SetRule(aPath, {ContentServer::Mode::Corrupt, 0, 0, c.corruptTimes});
        Runtime::LogCapture log;
        const auto response = Update();
        EXPECT_EQ(response.status(), c.status);
        // The same two requests are expected in both cases. The second starts at 0, not at 5000,
        // because bytes that failed the MD5 check are thrown away, and after a second failure
        // there is no third try.
        EXPECT_EQ(server.RangesOf(aPath), (std::vector<std::string>{"bytes=0-4999", "bytes=0-4999"}));
        EXPECT_TRUE(log.Contains("failed validation"));
        if (c.status == LoadingAssetsStatus::Ok) {
            EXPECT_EQ(Read("a.bundle"), a);
        } else {
            EXPECT_EQ(response.responseStatusString, "validation error");
            EXPECT_FALSE(std::filesystem::exists(Downloaded("a.bundle")));
            // Unlike a dropped connection, a failed check leaves no partial file: its bytes are
            // known to be wrong, so there is nothing to resume.
            EXPECT_FALSE(std::filesystem::exists(Downloaded("a.download")));
            EXPECT_FALSE(config->IsLocalManifestFileExists());
        }
    }
}

// A 403 on the manifest is reported as UpdateApp with no code. Other failures are errors carrying
// the HTTP code, which is 200 for the unreadable manifest because the request itself succeeded.
TEST_F(DownloadConfigTest, ManifestFailuresEndTheUpdateBeforeAnyBundle) {
    const auto manifestPath = std::string(Bucket) + "files.manifest";
    struct Case {
        const char* what;
        ContentServer::Rule rule;
        std::string body;
        LoadingAssetsStatus status;
        std::string code;
    } cases[] = {
        {"forbidden: the app must be updated",
         {ContentServer::Mode::Status, 0, 403},
         "",
         LoadingAssetsStatus::UpdateApp,
         ""},
        {"server error", {ContentServer::Mode::Status, 0, 500}, "", LoadingAssetsStatus::Error, "500"},
        {"not a manifest", {}, "{\"_files\": [", LoadingAssetsStatus::Error, "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearHits();
        // Replaces the rule of the case before; the last case passes a default rule so that its
        // body is delivered.
        server.SetRule(manifestPath, c.rule);
        // Case order matters: the broken text stays on the server after the loop, and the final
        // Update relies on it.
        if (!c.body.empty())
            server.Put(manifestPath, c.body);
        const auto response = Update();
        EXPECT_EQ(response.status(), c.status);
        EXPECT_EQ(response.responseCodeString, c.code);
        EXPECT_FALSE(response.responseStatusString.empty());
        EXPECT_EQ(HitPaths(server), std::vector<std::string>{manifestPath});
        EXPECT_FALSE(config->IsLocalManifestFileExists());
    }
    // A result of 0 means the message begins with these words.
    EXPECT_EQ(Update().responseStatusString.find("cannot parse"), 0u);
}

TEST_F(DownloadConfigTest, WithoutInternetNothingIsRequested) {
    internet->reachable = false;
    const auto response = Update();
    EXPECT_EQ(response.status(), LoadingAssetsStatus::NoInternet);
    EXPECT_EQ(response.responseStatusString, "NoInternet");
    EXPECT_TRUE(server.hits().empty());
}

// Complete local content is installed first, so each refusal can also be checked for leaving it
// untouched.
TEST_F(DownloadConfigTest, ARemoteManifestNamingAPathOutsideTheFolderIsRefused) {
    const auto local = Manifest({Version});
    WriteLocal(local, a, b);
    const auto localText = Read("files.manifest");
    // Not all of these leave the folder: files.manifest and x.download are plain names, but they
    // would collide with the stored manifest and with the partial files.
    for (const std::string name : {"../evil", "sub/evil", "..\\evil", "files.manifest", "x.download", ""}) {
        SCOPED_TRACE(name);
        server.ClearHits();
        // The server could deliver this file, so a name that slipped through would show up as an
        // extra hit. It is put before the manifest because one of the names is the manifest's own
        // path.
        server.Put(std::string(Bucket) + name, "evil");
        auto remote = Manifest({Version});
        remote =
            DownloadManifest(remote.versions(), {Entry("a.bundle", a), Entry(name, "evil")}, remote.dependencies(), {});
        PutRemote(remote);
        const auto response = Update();
        EXPECT_EQ(response.status(), LoadingAssetsStatus::Error);
        EXPECT_NE(response.responseStatusString.find(name), std::string::npos);
        EXPECT_EQ(HitPaths(server), std::vector<std::string>{std::string(Bucket) + "files.manifest"});
        EXPECT_EQ(Read("files.manifest"), localText);
        EXPECT_EQ(Read("a.bundle"), a);
        EXPECT_FALSE(std::filesystem::exists(Engine::Application::persistentDataPath() / "evil"));
    }
}

// A negative size can never validate: the update is refused before any bundle is requested.
TEST_F(DownloadConfigTest, ARemoteManifestWithANegativeFileSizeIsRefused) {
    WriteLocal(Manifest({Version}), a, b);
    const auto localText = Read("files.manifest");
    server.Put(std::string(Bucket) + "b.bundle", "new b");
    const auto base = Manifest({Version});
    // The braces of the last entry hold name, MD5, build hash, version and size, so 1 is the
    // version and -5 the size.
    PutRemote(DownloadManifest(base.versions(),
                               {Entry("core.bundle", core), Entry("a.bundle", a), {"b.bundle", "md5", "h", 1, -5}},
                               base.dependencies(), base.scenes()));
    const auto response = Update();
    EXPECT_EQ(response.status(), LoadingAssetsStatus::Error);
    EXPECT_EQ(response.responseStatusString, "refused the size -5 of 'b.bundle'");
    EXPECT_EQ(HitPaths(server), std::vector<std::string>{std::string(Bucket) + "files.manifest"});
    EXPECT_EQ(Read("files.manifest"), localText);
    EXPECT_EQ(Read("b.bundle"), b);
}

// The bad names appear only in the dependency list and are never download candidates themselves,
// yet the whole manifest is refused.
TEST_F(DownloadConfigTest, ARemoteManifestWhoseDependenciesLeaveTheFolderIsRefused) {
    WriteLocal(Manifest({Version}), a, b);
    const auto localText = Read("files.manifest");
    for (const std::string name : {"../x", "/", "sub/../../x", ""}) {
        SCOPED_TRACE(name);
        server.ClearHits();
        auto remote = Manifest({Version});
        auto dependencies = remote.dependencies();
        // The arguments are the name, the build-in flag, the direct dependencies and all
        // dependencies.
        dependencies.emplace_back(name, false, std::vector<std::string>{}, std::vector<std::string>{});
        PutRemote(DownloadManifest(remote.versions(), remote.files(), std::move(dependencies), remote.scenes()));
        const auto response = Update();
        EXPECT_EQ(response.status(), LoadingAssetsStatus::Error);
        EXPECT_NE(response.responseStatusString.find("'" + name + "'"), std::string::npos);
        EXPECT_EQ(HitPaths(server), std::vector<std::string>{std::string(Bucket) + "files.manifest"});
        EXPECT_EQ(Read("files.manifest"), localText);
    }
}

TEST_F(DownloadConfigTest, ARemoteManifestTheContentCannotRunWithFailsAndKeepsTheOldContent) {
    WriteLocal(Manifest({Version}), a, b);
    const auto localText = Read("files.manifest");
    server.Put(std::string(Bucket) + "b.bundle", "new b");
    const auto base = Manifest({Version});
    // b.bundle differs from the local copy, so an update that accepted one of these manifests
    // would go on to request it and the hit list would show that.
    const std::vector<DownloadFileInfo> files = {Entry("core.bundle", core), Entry("a.bundle", a),
                                                 Entry("b.bundle", "new b")};
    struct Case {
        const char* what;
        DownloadManifest remote;
    } cases[] = {
        {"a dependency names a bundle the file list lacks",
         DownloadManifest(base.versions(), files,
                          {DownloadFileDependencies("core.bundle", true, {}, {}),
                           DownloadFileDependencies("a.bundle", false, {"c.bundle"}, {"c.bundle"})},
                          base.scenes())},
        {"a dependency entry of a bundle the file list lacks",
         DownloadManifest(base.versions(), files, {DownloadFileDependencies("c.bundle", false, {}, {})}, {})},
        {"a scene entry of a bundle the file list lacks",
         DownloadManifest(base.versions(), files, base.dependencies(), {DownloadFileScenes("c.bundle", {"S"})})},
        {"a file listed twice",
         DownloadManifest(base.versions(), {files[0], files[1], files[2], files[2]}, base.dependencies(), {})},
        {"a scene listed twice",
         DownloadManifest(base.versions(), files, base.dependencies(),
                          {DownloadFileScenes("a.bundle", {"S"}), DownloadFileScenes("b.bundle", {"S"})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearHits();
        PutRemote(c.remote);
        const auto response = Update();
        EXPECT_EQ(response.status(), LoadingAssetsStatus::Error);
        // The response passes on the manifest's own consistency message word for word, so the
        // expected text is computed from the same manifest.
        EXPECT_EQ(response.responseStatusString, c.remote.CheckConsistency().message());
        EXPECT_EQ(HitPaths(server), std::vector<std::string>{std::string(Bucket) + "files.manifest"});
        EXPECT_EQ(Read("files.manifest"), localText);
        EXPECT_EQ(Read("b.bundle"), b);
        // The old bundles stay usable after the failed update.
        EXPECT_TRUE(config->IsLoadedAssetbundles());
    }
}

TEST_F(DownloadConfigTest, ARemoteManifestOfAnotherVersionFailsAndDeletesNothing) {
    WriteLocal(Manifest({Version}), a, b);
    const auto localText = Read("files.manifest");
    auto remote = Manifest({"1.4.28"});
    // The list drops core.bundle and changes b.bundle, so accepting it would both request a file
    // and make a local one surplus.
    remote = DownloadManifest(remote.versions(), {Entry("a.bundle", a), Entry("b.bundle", "new b")},
                              remote.dependencies(), {});
    PutRemote(remote);
    server.Put(std::string(Bucket) + "b.bundle", "new b");

    const auto response = Update();
    EXPECT_EQ(response.status(), LoadingAssetsStatus::Error);
    // The message has to name the version the client needs, which tells this refusal from the
    // other errors.
    EXPECT_NE(response.responseStatusString.find(Version), std::string::npos);
    EXPECT_EQ(HitPaths(server), std::vector<std::string>{std::string(Bucket) + "files.manifest"});
    EXPECT_EQ(Read("files.manifest"), localText);
    EXPECT_EQ(Read("a.bundle"), a);
    EXPECT_EQ(Read("b.bundle"), b);
    EXPECT_TRUE(config->IsLoadedAssetbundles());
}

// The failed update stores no manifest, but the bundle it finished stays on disk and is not
// fetched again.
TEST_F(DownloadConfigTest, AnUpdateKeepsWhatAFailedOneFetched) {
    server.SetRule(std::string(Bucket) + "b.bundle", {ContentServer::Mode::Status, 0, 404, 1});
    EXPECT_EQ(Update().status(), LoadingAssetsStatus::Error);
    EXPECT_EQ(Read("a.bundle"), a);
    // If the 404 body were kept, the next update would take it for the start of b.bundle and
    // resume behind it.
    EXPECT_EQ(Read("b.download"), "") << "an error page is not kept as part of the file";

    server.ClearHits();
    ASSERT_EQ(Update().status(), LoadingAssetsStatus::Ok);
    EXPECT_EQ(HitPaths(server),
              (std::vector<std::string>{std::string(Bucket) + "files.manifest", std::string(Bucket) + "b.bundle"}));
    EXPECT_EQ(Read("b.bundle"), b);
}
