/*
 * Plays small compiled scripts through a real dialog window and checks heroes, bubbles, choices,
 * skipping, reporting and script values. The constructor writes the hero packages, fills the hero
 * config and builds the window; Start compiles a script and runs it to its first line, and Tap
 * moves on by one line. Both end in Settle, which waits for the line and the heroes to come to
 * rest. The callbacks given to the dialog write to values, finishes and choicesMade, which the
 * tests read back.
 */
#include "game/presentation/StoryDialog.h"

#include "game/presentation/Registration.h"
#include "game/presentation/StorylineValues.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tools/narrative/StoryCompiler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UI::StoryDialog {
namespace {

using Engine::SceneObject;

// Names the package both where the constructor writes it and in every HeroInfo, so the two always
// agree.
constexpr const char* kHeroes = "dialog_heroes";
// These are the integer values of EmotionType: FaceAlpha casts an emotion to int to find its
// "Face_<code>" child.
constexpr int kEmotions[] = {1047, 1053, 1055, 1056, 1059};

// A side figure with the transform its body goes under.
std::string FigureTemplate(const std::string& hero) {
    return R"({"objects": [{"name": ")" + hero +
           R"(Figure", "id": 1, "components": [{"type": "SideDialogHero", "id": 2, "fields": {"_heroTransform": {"ref": 3}}}],
               "children": [{"name": "Hero", "id": 3}]}]})";
}

// A body with a face and a half-dark shadow for every emotion, children "Face_<code>".
std::string BodyTemplate(const std::string& hero) {
    std::string emotions, children = R"({"name": "Body", "id": 10, "components": [{"type": "Image"}]})";
    // Faces take the ids 20 to 24 and shadows 30 to 34, clear of 1 for the root and 10 for the
    // body. For i = 3 the code is 1056, giving Face_1056 with id 23 and Shadow_1056 with id 33.
    for (int i = 0; i < 5; ++i) {
        const std::string code = std::to_string(kEmotions[i]);
        // The first emotion goes without a leading comma. The children need no such test, as their
        // list already starts with the body.
        emotions += std::string(i ? ", " : "") + R"({"EmotionType": )" + code + R"(, "Face": {"ref": )" +
                    std::to_string(20 + i) + R"(}, "FaceShadow": {"ref": )" + std::to_string(30 + i) + "}}";
        children += R"(, {"name": "Face_)" + code + R"(", "id": )" + std::to_string(20 + i) +
                    R"(, "components": [{"type": "Image"}]})";
        children += R"(, {"name": "Shadow_)" + code + R"(", "id": )" + std::to_string(30 + i) +
                    R"(, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}]})";
    }
    return R"({"objects": [{"name": ")" + hero + R"(Body", "id": 1, "components": [{"type": "DialogHero", "fields": {
               "_heroName": ")" +
           hero + R"(", "_heroNameColor": [1, 0.5, 0, 1], "_body": {"ref": 10},
               "_emotions": [)" +
           emotions + R"(]}}], "children": [)" + children + "]}]}";
}

void WritePackage(const std::string& name, const std::map<std::string, std::string>& files) {
    Engine::PackageWriter writer(name);
    std::string error;
    for (const auto& [path, text] : files)
        EXPECT_TRUE(writer.AddFile(path, Runtime::Bytes(text.begin(), text.end()), error)) << error;
    // Written under the streaming assets folder, so the files stay on disk between tests and each
    // fixture writes them anew.
    EXPECT_TRUE(writer.Write(Engine::Application::streamingAssetsPath() / "bundles" / name, error)) << error;
}

std::unique_ptr<Engine::TextAsset> Compiled(const std::string& name, const std::string& source) {
    auto compiled = Tools::Narrative::CompileStory(source, name);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A script that
    // does not compile fails the test here and yields an asset with empty text, so the result is
    // not null.
    EXPECT_TRUE(compiled.Ok()) << compiled.message();
    const std::string json = compiled.Ok() ? compiled.value() : std::string();
    return std::make_unique<Engine::TextAsset>(name, Runtime::Bytes(json.begin(), json.end()));
}

Engine::Tween::TweenAnimation* AddTween(SceneObject& object, Engine::Tween::TweenAnimationKind kind,
                                        Engine::Vector3 end, double duration) {
    Engine::Tween::TweenAnimationSettings settings;
    settings.kind = kind;
    settings.endValue = end;
    settings.duration = duration;
    // The dialog starts these tweens itself; running on their own they would already be over when
    // a line is shown.
    settings.autoPlay = false;
    // One test plays its lines with the time scale at 0, so the window's movement must not depend
    // on scaled time.
    settings.unscaled = true;
    return object.AddComponent<Engine::Tween::TweenAnimation>(settings);
}

// The dialog window as a scene authors it, its three heroes in a content package and an empty "story_dialogs"
// package, analytics going to a recorder.
class StoryDialogTest : public ::testing::Test {
protected:
    StoryDialogTest() {
        Game::Presentation::RegisterTypes();
        events = Halvo::Testing::RecordingBackEnd::Install();
        // Loaded bundles are global state. Any left by an earlier test are dropped before their
        // files are written again below.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::PackagedContent::InstallAssetResolver();
        std::map<std::string, std::string> heroes;
        for (const std::string hero : {"Alesha", "Dobrynya", "Ilya"}) {
            heroes["Figures/" + hero + ".prefab.json"] = FigureTemplate(hero);
            heroes["Bodies/" + hero + ".prefab.json"] = BodyTemplate(hero);
        }
        WritePackage(kHeroes, heroes);
        // The scripts come from Compiled, not from this package. It exists so that the dialog has
        // a bundle to load at the start and unload at the finish.
        WritePackage("story_dialogs", {{"readme.txt", "scripts"}});

        config = std::make_unique<StoryDialogHeroConfig>();
        // Dobrynya and Ilya share the right side so that a script can make two heroes compete for
        // it. The names carry their colon because that whole text is looked for in a line and cut
        // from its bubble.
        config->SetHeroInfos({Hero("left_alesha", "Alesha:", "Alesha", StoryDialogSide::Left),
                              Hero("right_dobrynya", "Dobrynya:", "Dobrynya", StoryDialogSide::Right),
                              Hero("right_ilya", "Ilya:", "Ilya", StoryDialogSide::Right)});
        BuildWindow();
    }
    ~StoryDialogTest() override {
        // Time scale and loaded bundles outlive the fixture, so both are reset for the next test.
        Engine::Time::SetTimeScale(1.0);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }

    static HeroInfo Hero(std::string tag, std::string name, const std::string& art, StoryDialogSide side) {
        // The paths leave out the ".prefab.json" that the packaged files carry: "Figures/Ilya"
        // stands for "Figures/Ilya.prefab.json".
        return {std::move(tag), std::move(name), "Figures/" + art, "Bodies/" + art, side, kHeroes};
    }

    SceneObject* Child(SceneObject* parent, const std::string& name) { return SceneObject::Create(name, parent); }
    Engine::UI::RectTransform* Rect(SceneObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<Engine::UI::RectTransform>();
    }
    // A template with an image and a text below it.
    Engine::UI::RectTransform* Proto(SceneObject* parent, const std::string& name, bool button) {
        auto* rect = Rect(parent, name);
        rect->sceneObject().AddComponent<Engine::UI::Image>();
        if (button)
            rect->sceneObject().AddComponent<Engine::UI::Button>();
        Child(&rect->sceneObject(), "Text")->AddComponent<Engine::UI::Text>();
        // The width of 300 counts in the tap test, where the scroll spacer ends at 300 + 200, the
        // 200 being the width of the choices group.
        rect->SetSizeDelta({300, 80});
        return rect;
    }

    void BuildWindow() {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        window = Child(canvas, "StoryDialog");
        // The window stays inactive until the last line of this method, so the dialog does not
        // become active before its references are set.
        window->SetActive(false);
        window->AddComponent<Engine::UI::RectTransform>();
        window->AddComponent<Engine::UI::CanvasGroup>();
        tap = window->AddComponent<Engine::UI::Button>();
        dialog = window->AddComponent<StoryDialog>();

        auto* center = Rect(window, "Center");
        AddTween(center->sceneObject(), Engine::Tween::TweenAnimationKind::Scale, {1, 1, 1}, 0.2);
        auto* left = Rect(window, "Left");
        AddTween(left->sceneObject(), Engine::Tween::TweenAnimationKind::LocalMove, {100, 0, 0}, 0.2);
        auto* right = Rect(window, "Right");
        AddTween(right->sceneObject(), Engine::Tween::TweenAnimationKind::LocalMove, {-100, 0, 0}, 0.2);
        auto* content = Rect(&center->sceneObject(), "Content");
        bubbleGroup = Rect(&center->sceneObject(), "BubbleGroup");
        // Flattened to zero height; the tween added next opens it to full height in 0.5 s. The tap
        // test relies on catching it half open.
        bubbleGroup->transform().SetLocalScale({1, 0, 1});
        AddTween(bubbleGroup->sceneObject(), Engine::Tween::TweenAnimationKind::Scale, {1, 1, 1}, 0.5);
        bubbleSpacer = Child(&center->sceneObject(), "BubbleSpacer")->AddComponent<Engine::UI::LayoutElement>();
        scrollSpacer = Child(&center->sceneObject(), "ScrollSpacer")->AddComponent<Engine::UI::LayoutElement>();
        choices = Rect(&center->sceneObject(), "Choices");
        choices->SetSizeDelta({200, 120});
        choices->sceneObject().AddComponent<Engine::UI::CanvasGroup>();
        auto* templates = Child(window, "Templates");
        // The templates sit under an inactive parent, so they do not show themselves.
        templates->SetActive(false);
        skip = Child(window, "Skip")->AddComponent<Engine::UI::Button>();

        // The dialog gets a raw pointer; the fixture owns the config and keeps it for the whole
        // test.
        dialog->SetHeroConfig(config.get());
        dialog->SetHistory(content, bubbleGroup, bubbleSpacer, scrollSpacer);
        dialog->SetTemplates(Proto(templates, "LeftBubble", false), Proto(templates, "RightBubble", false),
                             Proto(templates, "Choice", true));
        dialog->SetGroups(center, left, right, choices);
        dialog->SetSides(Rect(&left->sceneObject(), "Placement"), Rect(&right->sceneObject(), "Placement"),
                         Child(&left->sceneObject(), "Name")->AddComponent<Engine::UI::Text>(),
                         Child(&right->sceneObject(), "Name")->AddComponent<Engine::UI::Text>(), {}, {});
        dialog->SetSkipButton(skip, {"protected_dialog"});
        window->SetActive(true);
    }

    // Starts the story and runs frames until its first line stands.
    void Start(const std::string& source, const std::string& name = "dialog") {
        // Held in a member so that the asset stays alive while the dialog plays. Another Start
        // replaces it, which is why the tests that start several dialogs call FinishDialog in
        // between.
        story = Compiled(name, source);
        // The setter and getter work on values, with -1 for a name that was not set. The last two
        // callbacks count finishes and choices.
        dialog->StartDialog(
            *story, [this](const std::string& valueName, std::int32_t value) { values[valueName] = value; },
            [this](const std::string& valueName) { return values.contains(valueName) ? values[valueName] : -1; },
            [this] { ++finishes; }, [this] { ++choicesMade; });
        Settle();
    }
    // Frames until no line is being produced and the heroes' changes have ended.
    void Settle() {
        // A failing ASSERT leaves only this method; the calling test goes on and may report
        // further failures.
        ASSERT_TRUE(scenario.DrainUntil([this] { return !dialog->dialogAnimating(); }));
        // Another half second for the heroes' changes, which can go on after the line itself is
        // ready.
        scenario.Tick(0.05, 10);
    }
    void Tap() {
        // Goes through the button as a player would; tests that need a tap in the middle of a line
        // call OnTap directly.
        tap->Click();
        Settle();
    }
    std::optional<std::string> BubbleText() const {
        Engine::UI::RectTransform* bubble = dialog->bubble();
        // No bubble is told apart from an empty one: nullopt here, an empty string there.
        if (!bubble)
            return std::nullopt;
        return bubble->GetComponentInChildren<Engine::UI::Text>(true)->text();
    }
    DialogHero* Speaker() const {
        // While the side is Unknown there is no speaker, and the result is null even if heroes
        // stand on both sides.
        return dialog->lastSide() == StoryDialogSide::Left    ? dialog->leftHero()
               : dialog->lastSide() == StoryDialogSide::Right ? dialog->rightHero()
                                                              : nullptr;
    }
    static float FaceAlpha(DialogHero& hero, EmotionType emotion) {
        auto* face = hero.transform().Find("Face_" + std::to_string(static_cast<int>(emotion)));
        // -1 cannot be mistaken for a real alpha, so a missing face fails the comparison with 1.
        return face ? face->sceneObject().GetComponent<Engine::UI::Image>()->color().a : -1.0f;
    }
    std::vector<Halvo::Testing::ReportedEvent> Reported(const std::string& name) {
        // Runs one frame before reading, so that events still on their way can reach the recorder.
        scenario.Tick();
        return Halvo::Testing::EventsNamed(*events, name);
    }

    // Declared first, so it is there before the constructor body builds the window and is
    // destroyed after the other members.
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    std::unique_ptr<StoryDialogHeroConfig> config;
    std::unique_ptr<Engine::TextAsset> story;
    SceneObject* window = nullptr;
    StoryDialog* dialog = nullptr;
    Engine::UI::Button* tap = nullptr;
    Engine::UI::Button* skip = nullptr;
    Engine::UI::RectTransform* bubbleGroup = nullptr;
    Engine::UI::RectTransform* choices = nullptr;
    Engine::UI::LayoutElement* bubbleSpacer = nullptr;
    Engine::UI::LayoutElement* scrollSpacer = nullptr;
    std::map<std::string, std::int32_t> values;
    int finishes = 0;
    int choicesMade = 0;
};

// Each script plays to its last line; what that line leaves on screen.
TEST_F(StoryDialogTest, LinesPlaceHeroesAndFindTheSpeakerAndTheEmotion) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        StoryDialogSide side;
        const char* leftName;
        const char* rightName;
        std::optional<EmotionType> emotion; // of the speaker
        std::optional<std::string> bubble;
    };
    // Cutting the names leaves the spaces around them. "Alesha: Идём" becomes " Идём" with one
    // space, and "Dobrynya: Alesha: звал?" loses both names and keeps two. In that line, which
    // holds both names, the left side is taken as the speaker. The emotion comes from the first
    // tag that is not a hero tag, by its first letter, and is Neutral without one.
    const Case cases[] = {
        {"a tagged hero speaks neutral without another tag",
         {"Alesha: Здравствуй #left_alesha"},
         StoryDialogSide::Left,
         "Alesha:",
         "",
         EmotionType::Neutral,
         " Здравствуй"},
        {"two heroes of one side: the later tag wins and both tags go before the emotion",
         {"Alesha: Кто там? #left_alesha", "Ilya: Я! #right_dobrynya #right_ilya #Радость"},
         StoryDialogSide::Right,
         "Alesha:",
         "Ilya:",
         EmotionType::Happy,
         " Я!"},
        {"U+0420 alone is happy; the next untagged line of the speaker is neutral again",
         {"Alesha: Ура #left_alesha #Р", "Alesha: Идём"},
         StoryDialogSide::Left,
         "Alesha:",
         "",
         EmotionType::Neutral,
         " Идём"},
        {"the first letter of the first other tag: angry, surprised, sad",
         {"Alesha: Ах так #left_alesha #Злость #Печаль"},
         StoryDialogSide::Left,
         "Alesha:",
         "",
         EmotionType::Angry,
         " Ах так"},
        {"both names leave the bubble",
         {"Alesha: Привет #left_alesha", "Dobrynya: Alesha: звал? #right_dobrynya #Удивление"},
         StoryDialogSide::Left,
         "Alesha:",
         "Dobrynya:",
         EmotionType::Surprised,
         "  звал?"},
        {"an empty right name claims no line: the side stays as it was",
         {"Alesha: Тише #left_alesha", "Шорох в кустах"},
         StoryDialogSide::Left,
         "Alesha:",
         "",
         EmotionType::Neutral,
         "Шорох в кустах"},
        {"a line of nobody known makes no bubble",
         {"Alesha: Стой #left_alesha #right_dobrynya", "Кто-то кричит"},
         StoryDialogSide::Unknown,
         "Alesha:",
         "Dobrynya:",
         std::nullopt,
         std::nullopt},
        {"no left name yet: the side stays unknown and no bubble shows",
         {"Ilya: Есть кто? #right_ilya"},
         StoryDialogSide::Unknown,
         "",
         "Ilya:",
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string source;
        for (const std::string& line : c.lines)
            source += line + "\n";
        Start(source);
        // Start has already played the first line, so n lines need n - 1 taps.
        for (std::size_t i = 1; i < c.lines.size(); ++i)
            Tap();
        EXPECT_EQ(dialog->lastSide(), c.side);
        EXPECT_EQ(dialog->leftSideHeroName(), c.leftName);
        EXPECT_EQ(dialog->rightSideHeroName(), c.rightName);
        DialogHero* speaker = Speaker();
        // Stops the test on a mismatch, because the checks below dereference c.emotion whenever
        // there is a speaker.
        ASSERT_EQ(speaker != nullptr, c.emotion.has_value());
        if (speaker) {
            EXPECT_EQ(speaker->lastEmotion(), *c.emotion);
            EXPECT_FLOAT_EQ(FaceAlpha(*speaker, *c.emotion), 1.0f);
        }
        // Where no bubble is expected the group must be empty, so the bubble of an earlier line
        // has to be gone as well.
        if (c.bubble)
            EXPECT_EQ(BubbleText(), c.bubble);
        else
            EXPECT_EQ(bubbleGroup->transform().childCount(), 0);
        // All cases share one window; finishing here lets the next Start begin a new dialog.
        dialog->FinishDialog();
    }
}

TEST_F(StoryDialogTest, AHeroAlreadyOnItsSideStaysAndTheSilentOneIsDimmed) {
    // The second line names the same two heroes with their tags in the other order, which must not
    // swap or rebuild them.
    Start("Alesha: Привет #left_alesha #right_dobrynya\nDobrynya: И тебе #right_dobrynya #left_alesha\n");
    DialogHero* left = dialog->leftHero();
    DialogHero* right = dialog->rightHero();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->heroName(), "Alesha");
    Tap();
    // Comparing pointers shows that the hero was kept, not replaced by an equal one.
    EXPECT_EQ(dialog->leftHero(), left);
    EXPECT_EQ(dialog->rightHero(), right);
    auto* leftBody = left->transform().Find("Body")->sceneObject().GetComponent<Engine::UI::Image>();
    auto* rightBody = right->transform().Find("Body")->sceneObject().GetComponent<Engine::UI::Image>();
    // The left hero is silent in the second line and is tinted to 0.9, while the speaker on the
    // right is back at full brightness.
    EXPECT_FLOAT_EQ(leftBody->color().r, 0.9f);
    EXPECT_FLOAT_EQ(rightBody->color().r, 1.0f);
    EXPECT_FALSE(leftBody->raycastTarget()) << "the art never takes the taps";
}

TEST_F(StoryDialogTest, ChoicesAreCheckedRunTheHooksAndGiveTheTapBack) {
    // Three separate notices of a choice are counted here, next to choicesMade from the callback
    // given in Start.
    int hasChoiceHooks = 0, madeChoiceHooks = 0, choiceEvents = 0;
    dialog->SetHasChoiceCheckAction([&] { ++hasChoiceHooks; });
    dialog->SetMadeChoiceCheckAction([&] { ++madeChoiceHooks; });
    dialog->doChoiceEvent().AddListener([&] { ++choiceEvents; });
    Start("Alesha: Куда? #left_alesha\n* [Налево]\n    Alesha: Налево.\n* [Направо]\n    Alesha: Направо.\n");

    EXPECT_EQ(hasChoiceHooks, 1);
    ASSERT_EQ(choices->transform().childCount(), 2);
    EXPECT_EQ(choices->transform().GetChild(1)->sceneObject().GetComponentInChildren<Engine::UI::Text>()->text(),
              "Направо");
    EXPECT_FALSE(tap->interactable()) << "a choice must be made";
    // With two choices the valid indices are 0 and 1, so these are the nearest ones outside on
    // either end.
    for (int outside : {-1, 2}) {
        dialog->OnChoice(outside);
        // One sum checks all three counters, as none of them goes below zero.
        EXPECT_EQ(choicesMade + madeChoiceHooks + choiceEvents, 0) << outside;
    }

    choices->transform().GetChild(1)->sceneObject().GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(choicesMade, 1);
    EXPECT_EQ(madeChoiceHooks, 1);
    EXPECT_EQ(choiceEvents, 1);
    Settle();
    // The second branch's line is up, so the click passed on its own index and not the first one.
    EXPECT_EQ(BubbleText(), " Направо.");
    EXPECT_TRUE(tap->interactable());
    EXPECT_EQ(choices->sceneObject().GetComponent<Engine::UI::CanvasGroup>()->alpha(), 0.0f);
    // The removed buttons are counted only after one more frame.
    scenario.Tick();
    EXPECT_EQ(choices->transform().childCount(), 0) << "the buttons went with the hiding";
    // The line after the choice offers none, so the hook for lines with choices has not run again.
    EXPECT_EQ(hasChoiceHooks, 1);
}

TEST_F(StoryDialogTest, TapsWaitForTheLineAndFirstFinishTheRecordedTweens) {
    story = Compiled("dialog", "Alesha: Раз #left_alesha\nAlesha: Два\nAlesha: Три\n");
    // Calls StartDialog directly, as Start would settle the line and let the tweens run out. The
    // dialog also has to work with all four callbacks null.
    dialog->StartDialog(*story, nullptr, nullptr, nullptr, nullptr);
    dialog->OnTap();
    // Only 0.06 s, so the second tap still falls within the making of the first line.
    scenario.Tick(0.02, 3);
    dialog->OnTap();
    ASSERT_TRUE(scenario.DrainUntil([this] { return !dialog->dialogAnimating(); }));
    EXPECT_EQ(BubbleText(), " Раз") << "taps during the start were ignored";

    // The line is up; its show tween (0.5 s) and the scroll spacer's tween are still running.
    int shown = 0;
    auto showCompleted =
        bubbleGroup->GetComponent<Engine::Tween::TweenAnimation>()->onComplete().Connect([&] { ++shown; });
    // These two checks make sure both tweens are still on their way; otherwise the tap below would
    // have nothing to complete.
    ASSERT_LT(bubbleGroup->transform().localScale().y, 1.0f);
    ASSERT_LT(scrollSpacer->preferredWidth(), 500.0f);
    // One tap does two things in order: it completes the running tweens, then starts the next
    // line. The other way round, the new line would replay the show tween before its completion
    // had been reported.
    dialog->OnTap();
    EXPECT_EQ(shown, 1) << "the show tween was completed before the next line replays it";
    EXPECT_FLOAT_EQ(scrollSpacer->preferredWidth(), 300.0f + 200.0f) << "the layout tween jumped to its end";
    EXPECT_EQ(scrollSpacer->preferredHeight(), 0.0f);
    EXPECT_TRUE(dialog->dialogAnimating());
    dialog->OnTap();
    Settle();
    // Had the second tap counted, the third line would be on its way or already up.
    EXPECT_EQ(BubbleText(), " Два") << "the tap while the next line was made was ignored";
}

TEST_F(StoryDialogTest, TheSkipButtonHidesForProtectedDialogs) {
    // The dialog is recognised by the name of its script asset, compared exactly: a capital P is
    // enough to make it another dialog.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, bool>>{
             {"protected_dialog", false}, {"other_dialog", true}, {"Protected_dialog", true}}) {
        Start("Alesha: Раз #left_alesha\n", name);
        EXPECT_EQ(skip->sceneObject().activeSelf(), shown) << name;
        dialog->FinishDialog();
    }
}

TEST_F(StoryDialogTest, TheFinishReportsThePlayTimeOnTheGameClockPausedOrNot) {
    Start("Alesha: Раз #left_alesha\nAlesha: Два\n", "chapter_1");
    ASSERT_TRUE(dialog->HasDialog());
    // Shows that the package is loaded now, so that its absence after the finish means something.
    ASSERT_NE(AssetBundles::AssetBundleUtils::GetStoryDialogAssetBundle(), nullptr);
    Engine::Time::SetTimeScale(0.0);
    // Moves the game clock without running frames. This is the only part of the test that counts
    // towards the play time.
    scenario.Advance(Runtime::TimeSpan::FromSeconds(7));
    // The first tap brings up the second line; the next one finds no line left and finishes the
    // dialog.
    Tap();
    EXPECT_EQ(finishes, 0);
    Tap();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(dialog->HasDialog());
    EXPECT_FALSE(tap->interactable());
    EXPECT_FALSE(dialog->IsOpened());
    // Looks through every loaded bundle by name instead of asking AssetBundleUtils, since a getter
    // might load the package again.
    bool storiesLoaded = false;
    for (auto* bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
        storiesLoaded |= bundle->name() == "story_dialogs";
    EXPECT_FALSE(storiesLoaded) << "the scripts' package is unloaded";

    const auto reported = Reported("finish_story_dialog");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Get<std::string>("DialogID"), "chapter_1");
    EXPECT_FLOAT_EQ(reported[0].Get<float>("PlayTime"), 7.0f) << "the game clock moved 7 s, frames move real time";
    EXPECT_EQ(reported[0].Get<std::string>("Version"), "0.0.8");
}

TEST_F(StoryDialogTest, ScriptsReachTheStorylineValuesThroughPlainNamesOnly) {
    // 65 characters, one more than a name may have. The name of 64 b's further down is the longest
    // accepted.
    const std::string longName(65, 'a');
    const std::string source = "EXTERNAL SetValue(name, value)\nEXTERNAL GetValue(name)\n"
                               "~ SetValue(\"met_smith_2\", 3)\n~ SetValue(\"bad name\", 1)\n~ SetValue(\"" +
                               longName + "\", 1)\n~ SetValue(\"" + std::string(64, 'b') +
                               "\", 4)\nAlesha: {GetValue(\"met_smith_2\")} {GetValue(\"unknown\")} #left_alesha\n";
    // The second run shows that the refusal is logged anew for each dialog. Fresh log capture and
    // cleared values keep the first run from passing for the second.
    for (int dialogRun = 0; dialogRun < 2; ++dialogRun) {
        const Runtime::LogCapture log;
        values.clear();
        Start(source);
        // Comparing the whole map also proves that neither refused name was stored.
        EXPECT_EQ(values, (std::map<std::string, std::int32_t>{{"met_smith_2", 3}, {std::string(64, 'b'), 4}}));
        // The known name gives the 3 set by the script itself; the unknown one gives the -1 that
        // Start's getter returns for missing names.
        EXPECT_EQ(BubbleText(), " 3 -1");
        // Two names are refused, the one with a space and the one that is too long, but only the
        // first is logged.
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u) << "one refusal logged each dialog";
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "bad name"));
        dialog->FinishDialog();
    }
}

TEST_F(StoryDialogTest, AStoryThatDoesNotLoadEndsAtOnceWithItsFinish) {
    const Runtime::LogCapture log;
    // Two bytes that do not form valid JSON, so loading the story fails.
    const Engine::TextAsset broken("broken", Runtime::Bytes{'{', 'x'});
    dialog->StartDialog(
        broken, nullptr, nullptr, [this] { ++finishes; }, nullptr);
    // No frame has run since StartDialog, so the finish callback came from within the call. A
    // caller waiting for the finish is released even though nothing was played.
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(dialog->HasDialog());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "broken"));
}

TEST(StorylineValuesTest, GetValuesListsTheDeclaredNamesInOrder) {
    Assets::Sources::UI::StoryDialog::StorylineValues values;
    // Extra spaces after VAR or around the equals sign must not end up in the names, and the
    // spoken line is passed over.
    values.StoryValues = "VAR  met_smith = 0\nVAR chose_road=  1\nAlesha: Привет\n";
    EXPECT_EQ(values.GetValues(), (std::vector<std::string>{"met_smith", "chose_road"}));
    values.StoryValues = "Alesha: без переменных\n";
    EXPECT_TRUE(values.GetValues().empty());
}

} // namespace
} // namespace UI::StoryDialog
