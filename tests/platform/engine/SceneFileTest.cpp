/*
 * Writes scene descriptions as JSON, loads them through SceneManager or straight through
 * SceneFile, and checks the objects, fields and references that come out. Good input must give a
 * fully linked tree before its components wake; bad input must leave nothing behind and name the
 * element at fault. The component callbacks write to a journal, which shows what woke and which
 * references were set by then. The last test loads the start scene from the source tree's content
 * directory instead of a file written by the test.
 */
#include "ContentSupport.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/DrainUntil.h"

using namespace Engine;
using EngineTest::Marker;
using EngineTest::Mover;
using Halvo::Testing::TestWorld;

namespace {

// Level (1) -> [Enemy (3), Boss (5)], then an inactive root Ui. References point forwards and backwards.
const char* LevelScene = R"({"objects": [
  {"name": "Level", "id": 1, "tag": "Respawn", "layer": 8,
   "transform": {"localPosition": [1, 2], "localRotation": 90, "localScale": [2, 2, 1]},
   "components": [{"type": "Mover", "id": 2,
                   "fields": {"speed": 3.5, "label": "lead", "target": {"ref": 3}, "buddy": {"ref": 4},
                              "waypoints": [{"ref": 5}, {"ref": 3}, null]}}],
   "children": [
     {"name": "Enemy", "id": 3, "components": [{"type": "Marker"}]},
     {"name": "Boss", "id": 5, "active": true,
      "components": [{"type": "Mover", "id": 4, "enabled": false, "fields": {"target": {"ref": 1}, "buddy": {"ref": 5}}}]}
   ]},
  {"name": "Ui", "active": false, "components": [{"type": "Mover"}]}
]})";

class SceneFileTest : public EngineTest::ContentTest {
protected:
    // Starts the load and runs frames until it is done, at most three. A load from a registered
    // builder takes two, one to build and one to activate. The operation is returned whatever its
    // outcome, so callers check it themselves.
    AsyncOperationHandle LoadAdditive(const std::string& path) {
        auto operation = SceneManager::LoadSceneAsync(path, LoadSceneMode::Additive);
        Halvo::Testing::Frames frames;
        frames.limit = 3;
        Halvo::Testing::DrainUntil([&] { return operation->isDone(); }, frames);
        return operation;
    }
};

// Level's fields refer to ids 3, 4 and 5, which come later in the text, so references can't be
// resolved while the objects are being read. An awake entry gives the owner, then its target and
// buddy, which is how the journal proves that linking came first.
TEST_F(SceneFileTest, LoadsTheTreeAndWakesItOnceEveryReferenceResolved) {
    Write("Scenes/Level.scene.json", LevelScene);
    auto operation = LoadAdditive("Scenes/Level");
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed());

    Scene scene = SceneManager::GetSceneByPath("Scenes/Level");
    auto roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    SceneObject& level = *roots[0];
    EXPECT_EQ(level.name(), "Level");
    EXPECT_EQ(roots[1]->name(), "Ui");
    EXPECT_FALSE(roots[1]->activeSelf());
    EXPECT_EQ(level.tag(), "Respawn");
    EXPECT_EQ(level.layer(), 8);
    // The file gives two numbers for the position, so z becomes 0. A single number as rotation is
    // an angle in degrees about z.
    EXPECT_EQ(level.transform().localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(level.transform().localRotation(), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(level.transform().localScale(), Engine::Vector3(2, 2, 1));
    ASSERT_EQ(level.transform().childCount(), 2);
    SceneObject& enemy = level.transform().GetChild(0)->sceneObject();
    SceneObject& boss = level.transform().GetChild(1)->sceneObject();
    EXPECT_EQ(enemy.name(), "Enemy");
    EXPECT_EQ(boss.name(), "Boss");

    auto* lead = level.GetComponent<Mover>();
    auto* bossMover = boss.GetComponent<Mover>();
    ASSERT_TRUE(lead && bossMover);
    EXPECT_FLOAT_EQ(lead->speed, 3.5f);
    EXPECT_EQ(lead->label, "lead");
    EXPECT_EQ(lead->target.Get(), &enemy);
    EXPECT_EQ(lead->buddy.Get(), bossMover);
    // Ids 5 and 3 belong to objects, but the field holds transforms, so each is filled with its
    // object's transform. The null keeps its place as an empty entry.
    ASSERT_EQ(lead->waypoints.size(), 3u);
    EXPECT_EQ(lead->waypoints[0].Get(), &boss.transform());
    EXPECT_EQ(lead->waypoints[1].Get(), &enemy.transform());
    EXPECT_EQ(lead->waypoints[2], nullptr);
    EXPECT_EQ(bossMover->target.Get(), &level);
    EXPECT_EQ(bossMover->buddy.Get(), bossMover) << "an object id fills a component field with its component";
    EXPECT_FALSE(bossMover->enabled());
    EXPECT_NE(enemy.GetComponent<Marker>(), nullptr);

    // Awake saw the references; the disabled mover woke but wasn't enabled; the inactive root slept.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake:Level->Enemy/Boss", "enable:Level", "awake:Boss->Level/Boss"}));
}

TEST_F(SceneFileTest, TheSameSceneLoadedTwiceGivesIndependentObjects) {
    Write("Scenes/Level.scene.json", LevelScene);
    ASSERT_FALSE(LoadAdditive("Scenes/Level")->failed());
    ASSERT_FALSE(LoadAdditive("Scenes/Level")->failed());
    // The starting scene is at index 0, the two loads at 1 and 2. Both use the same ids, so an id
    // must be looked up within its own load; otherwise the second Level could point at the first
    // one's Enemy.
    ASSERT_EQ(SceneManager::sceneCount(), 3);
    SceneObject* first = SceneManager::GetSceneAt(1).GetRootGameObjects()[0];
    SceneObject* second = SceneManager::GetSceneAt(2).GetRootGameObjects()[0];
    ASSERT_NE(first, second);
    for (SceneObject* level : {first, second}) {
        auto* lead = level->GetComponent<Mover>();
        EXPECT_EQ(lead->target.Get(), &level->transform().GetChild(0)->sceneObject());
        EXPECT_EQ(lead->buddy.Get(), level->transform().GetChild(1)->sceneObject().GetComponent<Mover>());
    }
}

TEST_F(SceneFileTest, ARegisteredBuilderWinsOverTheFile) {
    Write("Scenes/Level.scene.json", LevelScene);
    // The file exists and would give the two roots Level and Ui, so the single root Built shows
    // that it wasn't used.
    SceneManager::RegisterScene("Scenes/Level", [](Scene& scene) { scene.CreateObject("Built"); });
    ASSERT_FALSE(LoadAdditive("Scenes/Level")->failed());
    auto roots = SceneManager::GetSceneByPath("Scenes/Level").GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Built");
}

TEST_F(SceneFileTest, AMissingSceneFileIsAnUnknownScene) {
    // Through SceneManager the missing file shows up as a failed operation and a logged error; the
    // direct call reports it as a status code.
    auto operation = LoadAdditive("Scenes/Nowhere");
    EXPECT_TRUE(operation->failed());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Scenes/Nowhere"));
    EXPECT_EQ(SceneFile::Load(SceneFile::PathOf("Scenes/Nowhere")).code(), ContentStatus::NotFound);
}

// One broken scene text and the outcome expected of it. The message is matched as a substring, so
// an entry may give just the tail of the element's path.
struct BadFile {
    const char* label;
    const char* text;
    ContentStatus status;
    const char* message; // what the logged error says after the file name
};

// The index path counts from zero at each level: objects[1].components[1] is Rocket, the second
// component of B. The Movers before it are valid, so that entry also shows that components which
// passed are dropped with the rest. In the duplicate entry an object and a component share id 1,
// as both draw on one set of ids.
const BadFile BadFiles[] = {
    {"malformed JSON", R"({"objects": [)", ContentStatus::Malformed, "malformed JSON"},
    {"no object list", R"({"roots": []})", ContentStatus::Malformed, "expected {\"objects\": [...]}"},
    {"nameless object", R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})", ContentStatus::Malformed,
     "objects[0].children[0]: \"name\" is missing"},
    {"bad vector", R"({"objects": [{"name": "A", "transform": {"localScale": [1]}}]})", ContentStatus::Malformed,
     "objects[0].transform.localScale: expected array of 2 or 3 numbers"},
    {"duplicate id", R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Marker", "id": 1}]}]})",
     ContentStatus::Malformed, "objects[0].components[0].id: id 1 is used twice"},
    {"unknown component type",
     R"({"objects": [{"name": "A", "components": [{"type": "Mover"}]}, {"name": "B", "components": [{"type": "Mover"}, {"type": "Rocket"}]}]})",
     ContentStatus::UnknownType, "objects[1].components[1]: unknown component type 'Rocket'"},
    {"wrong field type",
     R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]}]})",
     ContentStatus::TypeMismatch, "objects[0].components[0].fields.speed: expected number, got string"},
    {"unknown reference id",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Mover", "fields": {"target": {"ref": 9}}}]}]}]})",
     ContentStatus::BadReference,
     "objects[0].children[0].components[0].fields.target: no object or component has id 9"},
    {"reference of the wrong type",
     R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Mover", "fields": {"buddy": {"ref": 2}}}, {"type": "Marker", "id": 2}]}]})",
     ContentStatus::BadReference, "fields.buddy: the reference is a Marker, expected Mover"},
    {"missing asset",
     R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"config": {"asset": "Nope"}}}]}]})",
     ContentStatus::BadReference, "fields.config: no asset 'Nope' of type AdsConfig"},
};

// Every bad file fails the whole load: logged once with the file and the element, nothing of it left.
TEST_F(SceneFileTest, ABadFileLoadsNothingAndNamesTheFault) {
    for (const BadFile& bad : BadFiles) {
        SCOPED_TRACE(bad.label);
        // Cleared on each pass, because the count and the journal check below must see this
        // entry's output alone.
        log.Clear();
        journal.clear();
        auto file = Write("Scenes/Bad.scene.json", bad.text);

        Runtime::Status<ContentStatus> direct = SceneFile::Load(file);
        EXPECT_EQ(direct.code(), bad.status);
        EXPECT_NE(direct.message().find(file.string() + ": "), std::string::npos) << direct.message();
        EXPECT_NE(direct.message().find(bad.message), std::string::npos) << direct.message();
        EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());

        auto operation = LoadAdditive("Scenes/Bad");
        EXPECT_TRUE(operation->failed());
        EXPECT_FALSE(operation->scene().IsValid());
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        auto details = log.Messages();
        // The log has been collecting since before the direct call, so a count of one means that
        // SceneFile::Load reports through its status alone and the scene manager does the logging.
        EXPECT_EQ(std::count_if(details.begin(), details.end(),
                                [&](const std::string& line) { return line.find(bad.message) != std::string::npos; }),
                  1);
        // The search includes inactive objects. A Transform is a component too, so even a bare
        // object left over from the failed load would be found.
        EXPECT_TRUE(Object::FindObjectsOfType<Component>(true).empty());
        EXPECT_TRUE(journal.empty()) << "no component of a failed file wakes";
    }
}

TEST(StartSceneFile, IsOneEmptyRootObject) {
    TestDataRoot data;
    TestWorld world;
    // Points at the content in the source tree, so this checks the real start scene. The path and
    // the loader must be in place before the tick that carries out the load.
    Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    SceneFile::InstallSceneLoader();
    SceneManager::LoadScene("Scenes/Start");
    world.Tick();
    Scene start = SceneManager::GetActiveScene();
    // A failed load would leave the previous scene active, so the path is checked before the
    // contents are.
    ASSERT_EQ(start.path(), "Scenes/Start");
    auto roots = start.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponents<Component>().size(), 1u) << "only its Transform";
    EXPECT_EQ(roots[0]->transform().childCount(), 0);
}

} // namespace
