/*
 * Exercises the manifest on small hand-built examples: its JSON form, the rules applied on
 * reading, its consistency check and its lookups, followed by the name:number version table.
 * Building and writing a manifest accept bad names and contradictory lists, which is how the tests
 * produce faulty input; LoadJson and LoadFile are where bad names are refused. A refused read
 * leaves the target manifest as it was. Whole manifests are compared through their ToString text.
 */
#include "services/download/DownloadManifest.h"
#include "services/download/BundlesVersion.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Halvo::Download;

namespace {

// Arguments are ordered by how often the tests vary them, while the braces follow the field order
// name, MD5, build hash, version, size. Version and size are both integers, so swapping them would
// still compile.
DownloadFileInfo File(const std::string& name, const std::string& md5 = "md5", std::int64_t size = 10,
                      const std::string& hash128 = "h", std::int32_t version = 1) {
    return {name, md5, hash128, version, size};
}

// Carries a few edge cases on purpose: a size above the 32-bit limit, c.bundle named only among
// all dependencies and missing from the file list, and a scene path with a folder in it. It must
// still read back and count as consistent.
DownloadManifest Sample() {
    return DownloadManifest({"1.4.27"}, {File("a.bundle", "AAA", 100), File("b.bundle", "BBB", 3000000000LL)},
                            {DownloadFileDependencies("a.bundle", true, {"b.bundle"}, {"b.bundle", "c.bundle"}),
                             DownloadFileDependencies("b.bundle", false, {}, {})},
                            {DownloadFileScenes("a.bundle", {"Scenes/Map"})});
}

} // namespace

TEST(DownloadManifestTest, WritesPrettyJsonInFieldOrderAndReadsItBack) {
    const auto text = Sample().ToString();
    // The positions of the four keys in the text; if they ascend, the keys were written in this
    // order.
    const auto order = {text.find("\"_versions\""), text.find("\"_files\""), text.find("\"_dependencieses\""),
                        text.find("\"_scenes\"")};
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << text;
    // Pins the layout as well: a key on its own line, indented by four spaces.
    EXPECT_NE(text.find("\n    \"_files\": ["), std::string::npos) << text;
    EXPECT_NE(text.find("\"_size\": 3000000000"), std::string::npos) << "sizes are 64-bit";
    EXPECT_NE(text.find("\"_isBuildIn\": true"), std::string::npos);

    DownloadManifest read;
    ASSERT_TRUE(read.LoadJson(text).Ok());
    // Equal text after a round trip covers every field that is written, not just the ones checked
    // one by one below.
    EXPECT_EQ(read.ToString(), text);
    EXPECT_TRUE(read.IsBuildIn("a.bundle"));
    EXPECT_EQ(read.dependencies()[0].allDependencies(), (std::vector<std::string>{"b.bundle", "c.bundle"}));
    EXPECT_EQ(read.scenes()[0].scenes(), std::vector<std::string>{"Scenes/Map"});
}

TEST(DownloadManifestTest, ReadingReplacesTheManifestAndKeepsAbsentKeysEmpty) {
    DownloadManifest manifest = Sample();
    // The sample had dependencies and scenes and this text has neither, so anything left over
    // would show that reading merges instead of replacing. The file entry gives only name, MD5 and
    // size, which is enough.
    ASSERT_TRUE(manifest.LoadJson(R"({"_versions":["2.0"],"_files":[{"_name":"x","_md5Hash":"m","_size":5}]})").Ok());
    EXPECT_TRUE(manifest.SupportVersion("2.0"));
    ASSERT_EQ(manifest.files().size(), 1u);
    EXPECT_EQ(manifest.files()[0].size(), 5);
    EXPECT_TRUE(manifest.dependencies().empty());
    EXPECT_TRUE(manifest.scenes().empty());
}

TEST(DownloadManifestTest, FilesThatAreMissingOrBrokenLeaveTheManifestAsItWas) {
    Engine::TestDataRoot root;
    Runtime::LogCapture log;
    DownloadManifest fresh;
    // A missing file counts as success with an empty manifest and logs no error, as is normal
    // before a first download. Callers cannot tell it from an empty manifest by the return value.
    EXPECT_TRUE(fresh.LoadFile(root.path() / "missing.manifest"));
    EXPECT_TRUE(fresh.isEmpty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);

    const auto broken = root.path() / "broken.manifest";
    // The temporary stream is closed at the end of this statement, so the cut-off text is on disk
    // before LoadFile opens it.
    std::ofstream(broken) << R"({"_files": [ {"_name": )";
    DownloadManifest kept = Sample();
    EXPECT_FALSE(kept.LoadFile(broken));
    EXPECT_EQ(kept.ToString(), Sample().ToString());
    // The capture covers the whole test, so this one error comes from the broken file alone.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);

    const auto saved = root.path() / "saved.manifest";
    ASSERT_TRUE(Sample().SaveFile(saved));
    DownloadManifest loaded;
    EXPECT_TRUE(loaded.LoadFile(saved));
    EXPECT_EQ(loaded.ToString(), Sample().ToString());
}

TEST(DownloadManifestTest, ANameThatIsNotAPlainFileNameInAnyListRefusesTheManifest) {
    using Place = DownloadManifest (*)(const std::string&);
    // Each function puts the name under test into one list and keeps the others valid, so the
    // message must blame that list. The text beside it is what the message has to contain;
    // "dependency list" occurs three times, for the entry's own name, its direct dependencies and
    // all its dependencies.
    const std::pair<const char*, Place> places[] = {
        {"version list", [](const std::string& n) { return DownloadManifest({n}, {File("a")}, {}, {}); }},
        {"file list", [](const std::string& n) { return DownloadManifest({"1"}, {File(n)}, {}, {}); }},
        {"dependency list",
         [](const std::string& n) {
             return DownloadManifest({"1"}, {File("a")}, {DownloadFileDependencies(n, false, {}, {})}, {});
         }},
        {"dependency list",
         [](const std::string& n) {
             return DownloadManifest({"1"}, {File("a")}, {DownloadFileDependencies("a", false, {n}, {})}, {});
         }},
        {"dependency list",
         [](const std::string& n) {
             // The bad name stands behind a good one, so checking only the first element would
             // miss it.
             return DownloadManifest({"1"}, {File("a")}, {DownloadFileDependencies("a", false, {}, {"a", n})}, {});
         }},
        {"scene list",
         [](const std::string& n) { return DownloadManifest({"1"}, {File("a")}, {}, {DownloadFileScenes(n, {})}); }},
    };
    // The rule is stricter than path handling needs: a..b is refused although its two dots do not
    // climb to a parent folder.
    for (const std::string name : {"../x", "/", "/etc/passwd", "sub/../../x", "sub\\x", "..", ".", "", "a..b"}) {
        for (const auto& [list, place] : places) {
            SCOPED_TRACE(std::string(list) + ": '" + name + "'");
            DownloadManifest manifest = Sample();
            // The name goes through text because the check happens on reading, not on
            // construction.
            const auto result = manifest.LoadJson(place(name).ToString());
            ASSERT_FALSE(result.Ok());
            EXPECT_NE(result.message().find(list), std::string::npos) << result.message();
            EXPECT_NE(result.message().find("'" + name + "'"), std::string::npos) << result.message();
            // Compared with a fresh sample, as the target held one before the refused read.
            EXPECT_EQ(manifest.ToString(), Sample().ToString()) << "a refused manifest changes nothing";
        }
    }
    DownloadManifest plain;
    EXPECT_TRUE(plain.LoadJson(Sample().ToString()).Ok()) << "scene paths inside a bundle may hold folders";
}

// The same name rule holds for a manifest already on disk. LoadFile then returns false and logs
// the reason, where LoadJson returns it in its result.
TEST(DownloadManifestTest, ALocalManifestNamingAPathOutsideItsFolderIsNotLoaded) {
    Engine::TestDataRoot root;
    Runtime::LogCapture log;
    const auto file = root.path() / "files.manifest";
    ASSERT_TRUE(
        DownloadManifest({"1"}, {File("a")}, {DownloadFileDependencies("../x", false, {}, {})}, {}).SaveFile(file));
    DownloadManifest manifest;
    EXPECT_FALSE(manifest.LoadFile(file));
    EXPECT_TRUE(manifest.isEmpty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("'../x'"));
}

// The nested braces of a dependency entry are name, build-in flag, direct dependencies and all
// dependencies. Only direct ones must be in the file list: 'x' among all dependencies passes,
// while 'b' among the direct ones fails.
TEST(DownloadManifestTest, ConsistencyNamesTheEntryTheContentCannotRunWith) {
    struct Case {
        const char* what;
        DownloadManifest manifest;
        std::string error; // empty: consistent
    } cases[] = {
        {"the sample", Sample(), ""},
        {"all dependencies are not looked up", DownloadManifest({}, {File("a")}, {{"a", true, {}, {"x"}}}, {}), ""},
        {"empty", DownloadManifest(), ""},
        {"unknown direct dependency", DownloadManifest({}, {File("a")}, {{"a", true, {"b"}, {}}}, {}),
         "the manifest's dependency list names 'b', which its file list lacks"},
        {"scene entry of an unknown bundle", DownloadManifest({}, {File("a")}, {}, {{"b", {"S"}}}),
         "the manifest's scene list names 'b', which its file list lacks"},
        {"file twice", DownloadManifest({}, {File("a"), File("a", "other")}, {}, {}),
         "the manifest lists the file 'a' twice"},
        {"scene twice", DownloadManifest({}, {File("a"), File("b")}, {}, {{"a", {"S"}}, {"b", {"S"}}}),
         "the manifest lists the scene 'S' twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = c.manifest.CheckConsistency();
        EXPECT_EQ(result.Ok(), c.error.empty());
        // Compared in full, so rewording a message means changing this table too.
        EXPECT_EQ(result.message(), c.error);
    }
}

TEST(DownloadManifestTest, AreEqualsComparesNameMd5AndSizeOnly) {
    struct Case {
        const char* what;
        std::vector<DownloadFileInfo> first;
        std::vector<DownloadFileInfo> second;
        bool equal;
    } cases[] = {
        {"no files", {}, {}, true},
        {"build hash and version differ", {File("a", "m", 1, "h1", 1)}, {File("a", "m", 1, "h2", 9)}, true},
        {"other order", {File("a"), File("b")}, {File("b"), File("a")}, true},
        {"size differs", {File("a", "m", 1)}, {File("a", "m", 2)}, false},
        {"md5 differs", {File("a", "m1")}, {File("a", "m2")}, false},
        {"count differs", {File("a")}, {File("a"), File("b")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two sides always differ in version, and only the second has a dependency entry, so
        // each equal case also proves that those parts are ignored.
        const DownloadManifest first({"1"}, c.first, {}, {});
        const DownloadManifest second({"2"}, c.second, {DownloadFileDependencies("a", true, {}, {})}, {});
        EXPECT_EQ(DownloadManifest::AreEquals(first, second), c.equal);
        // Checked both ways because of the differing counts: every file of the shorter list is
        // also in the longer one, so a one-sided search would call them equal.
        EXPECT_EQ(DownloadManifest::AreEquals(second, first), c.equal);
    }
}

TEST(DownloadManifestTest, LookupsStopAtTheFirstEntryOfAName) {
    // Duplicate names are allowed here because constructing a manifest does not check for them.
    DownloadManifest manifest(
        {}, {File("a", "first", 10), File("a", "second", 20)},
        {DownloadFileDependencies("a", false, {}, {}), DownloadFileDependencies("a", true, {}, {})}, {});
    EXPECT_TRUE(manifest.ValidateFile(File("a", "first", 10)));
    // These values match the second entry exactly, but the search ends at the first 'a' and
    // compares with that one.
    EXPECT_FALSE(manifest.ValidateFile(File("a", "second", 20)));
    EXPECT_FALSE(manifest.ValidateFile(File("a", "first", 11)));
    EXPECT_FALSE(manifest.ValidateFile(File("A", "first", 10))) << "names are case-sensitive";
    EXPECT_FALSE(manifest.IsBuildIn("a"));
    EXPECT_FALSE(manifest.IsBuildIn("no dependency entry"));

    // Setting the flag reaches every entry of the name, whereas IsBuildIn above read only the
    // first.
    manifest.SetBuildIn("a", true);
    EXPECT_TRUE(manifest.dependencies()[0].isBuildIn() && manifest.dependencies()[1].isBuildIn());
    // A name without an entry is accepted quietly.
    manifest.SetBuildIn("unknown", true);
    EXPECT_FALSE(manifest.SupportVersion("1.4.27")) << "no versions serve no client";
    EXPECT_FALSE(manifest.SupportVersion(""));
}

// The carriage return and the spaces are trimmed, while "c:x" has no number and "d:1:2" has one
// part too many, so both are dropped. The later a:7 overwrites the value but keeps the place of
// a:1, which is why a still comes before b in the output.
TEST(BundlesVersionTest, ParsesNameNumberLinesAndSkipsTheRest) {
    const auto table = BundlesVersion::Parse("a:1\r\n b : 2\nc:x\nd:1:2\n\na:7\n");
    EXPECT_EQ(table.GetVersion("a"), 7) << "a later line replaces an earlier one";
    EXPECT_EQ(table.GetVersion("b"), 2);
    // 0 is the answer for an unknown name; the ToString check below shows that c and d were not
    // stored with a 0.
    EXPECT_EQ(table.GetVersion("c"), 0);
    EXPECT_EQ(table.GetVersion("d"), 0);
    EXPECT_EQ(table.ToString(), "a:7\nb:2\n");
}

TEST(BundlesVersionTest, RoundTripsThroughTextAndFile) {
    Engine::TestDataRoot root;
    BundlesVersion table;
    table.SetVersion("z.bundle", 5);
    table.SetVersion("a.bundle", -3);
    // An absent name counts as 0, so its first increment adds it with 1.
    EXPECT_EQ(table.Increment("new.bundle"), 1);
    EXPECT_EQ(table.Increment("new.bundle"), 2);
    EXPECT_EQ(table.ToString(), "z.bundle:5\na.bundle:-3\nnew.bundle:2\n") << "insertion order";
    EXPECT_EQ(BundlesVersion::Parse(table.ToString()), table);

    const auto file = root.path() / "bundles.version";
    ASSERT_TRUE(table.Save(file));
    EXPECT_EQ(BundlesVersion::FromFile(file), table);
    // A missing file gives an empty table instead of a failure.
    EXPECT_EQ(BundlesVersion::FromFile(root.path() / "missing"), BundlesVersion());
}
