/*
 * Follows a player's promo codes through the controller: drawing the day's code, the change at UTC
 * midnight, the stock of words, validation, the daily limit, the library's levels and the report.
 * Many checks compare the controller with Saved(), the stored record, so that a change kept only
 * in memory would fail. The clock starts at noon UTC on 1 January 2026 and moves where a test sets
 * it. The last fixture replaces the word list with one that has a short line.
 */
#include "tests/metagame/promocode/PromoCodeTestSupport.h"

#include "metagame/promocode/PromoCodeGenerator.h"
#include "metagame/promocode/PromoSourceWords.h"
#include "platform/runtime/Log.h"
#include "tests/common/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Metagame::PromoCode::PromoCodeController;
using Metagame::PromoCode::ValidationResult;
using PromoCodeTesting::PromoCodeFixture;

using PromoCodeControllerTest = PromoCodeFixture;

TEST_F(PromoCodeControllerTest, ANewPlayersFirstRefreshDrawsTheCodeOfTheDayUntilTheComingUtcMidnight) {
    PromoCodeController* promo = Controller();
    EXPECT_TRUE(promo->ShouldRefresh()) << "a new record";
    EXPECT_TRUE(promo->CurrentPromo().empty());

    promo->RefreshPromo();
    EXPECT_FALSE(promo->ShouldRefresh());
    // The next midnight after noon on 1 January, in UTC whatever the local zone is.
    EXPECT_EQ(promo->RefreshTime(), Runtime::DateTime(2026, 1, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(promo->TodayEnteredCodes(), 0);
    EXPECT_EQ(promo->MaxPromoCodes(), 3);
    EXPECT_TRUE(promo->CanEnterPromo());

    const auto saved = Saved();
    EXPECT_EQ(saved.CurrentPromo, promo->CurrentPromo());
    EXPECT_EQ(saved.GeneratedPromoCodes, std::vector<std::string>{promo->CurrentPromo()});
    EXPECT_EQ(saved.UsedWords.size(), 2u) << "the drawn words; the check word comes from them";
    EXPECT_EQ(saved.RefreshTimeStamp, promo->RefreshTime().Ticks());
    // A code is its words joined without separators: first word, second word, check word. Storing
    // the two drawn words is enough, as the third follows from them.
    EXPECT_TRUE(promo->CurrentPromo().starts_with(saved.UsedWords[0] + saved.UsedWords[1]));
}

TEST_F(PromoCodeControllerTest, TheDayTurnsOverAtUtcMidnightWithTheCountAndANewCode) {
    PromoCodeController* promo = Controller();
    promo->RefreshPromo();
    const std::string first = promo->CurrentPromo();
    promo->UseCode(AnotherPlayersCode());
    EXPECT_EQ(promo->TodayEnteredCodes(), 1);

    // One second before the change the code still holds; one second after it a refresh is due. The
    // turn itself happens in RefreshPromo, not by the clock moving.
    SetUtc(2026, 1, 1, 23, 59, 59);
    EXPECT_FALSE(promo->ShouldRefresh());
    SetUtc(2026, 1, 2, 0, 0, 1);
    ASSERT_TRUE(promo->ShouldRefresh());
    promo->RefreshPromo();
    EXPECT_EQ(promo->TodayEnteredCodes(), 0);
    // The old code stays in the list of generated codes, so the record still knows it as the
    // player's own.
    EXPECT_NE(promo->CurrentPromo(), first);
    EXPECT_EQ(promo->RefreshTime(), Runtime::DateTime(2026, 1, 3, 0, 0, 0, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(Saved().GeneratedPromoCodes, (std::vector<std::string>{first, promo->CurrentPromo()}));

    // A second refresh the same day keeps the count.
    promo->UseCode(AnotherPlayersCode());
    // The count is reset by the change of day and not by the refresh. Otherwise refreshing again
    // would lift the daily limit.
    promo->RefreshPromo();
    EXPECT_EQ(promo->TodayEnteredCodes(), 1);
}

TEST_F(PromoCodeControllerTest, WordsAreDrawnWithoutRepeatsUntilAColumnRunsOutThenAfresh) {
    PromoCodeController* promo = Controller();
    std::set<std::string> firstWords;
    // The clock stands still here: RefreshPromo draws a new code on each call, without asking
    // ShouldRefresh. Four draws use up the four first words, and at two words a draw the record
    // holds eight.
    for (int day = 0; day < 4; ++day) {
        promo->RefreshPromo();
        firstWords.insert(FirstWord(promo->CurrentPromo()));
    }
    EXPECT_EQ(firstWords, (std::set<std::string>{"Кот", "Дом", "Лес", "Мир"}));
    EXPECT_EQ(Saved().UsedWords.size(), 8u);

    // The fifth draw finds the first column empty. The used words are dropped before drawing, so
    // two are left and not ten.
    promo->RefreshPromo();
    EXPECT_EQ(Saved().UsedWords.size(), 2u) << "the used words of every column were forgotten";

    // A restart takes the stock from the file.
    const std::vector<std::string> used = Saved().UsedWords;
    Engine::Object::Destroy(&promo->sceneObject());
    // Lets the destruction go through before a second controller is made from the saved record.
    scenario.Tick();
    PromoCodeController* again = Controller();
    ASSERT_EQ(again->sources().size(), 3u);
    // words() is what can still be drawn: four in the column less the one in the record.
    // AllWords() would give the full column.
    EXPECT_EQ(again->sources()[0]->words().size(), 3u);
    EXPECT_EQ(std::count(again->sources()[0]->words().begin(), again->sources()[0]->words().end(), used[0]), 0);
}

TEST_F(PromoCodeControllerTest, OnlyAnotherPlayersWholeCheckedCodeValidatesAndOnlyOnce) {
    const std::string theirs = AnotherPlayersCode();
    PromoCodeController* promo = Controller();
    promo->RefreshPromo();
    const std::string own = promo->CurrentPromo();
    // If the two codes were the same, the table below would expect both a refusal and a pass for
    // one string.
    ASSERT_NE(own, theirs);

    // The words are cut off by their own size in bytes, so the Cyrillic letters of two bytes each
    // stay whole.
    const std::string theirFirst = FirstWord(theirs);
    const std::string theirRest = theirs.substr(theirFirst.size());
    const std::string theirSecond = FirstWord(theirRest);
    const std::string theirCheck = theirRest.substr(theirSecond.size());
    std::string wrongCheck = "Альфа";
    // The check word is drawn along with the code and may happen to be this one. The swap keeps
    // the case wrong in any event.
    if (wrongCheck == theirCheck)
        wrongCheck = "Бета";

    struct Case {
        std::string code;
        ValidationResult result;
        const char* why;
    };
    const std::vector<Case> cases{
        {"", ValidationResult::FailedByWrongCode, "empty"},
        {"  \t", ValidationResult::FailedByWrongCode, "blank"},
        {own, ValidationResult::FailedByWrongCode, "the player's own code"},
        {theirFirst, ValidationResult::FailedByWrongCode, "one word"},
        {theirFirst + theirSecond, ValidationResult::FailedByWrongCode, "two words"},
        {theirFirst + theirSecond + wrongCheck, ValidationResult::FailedByWrongCode, "list words, a wrong check word"},
        {theirs + "Кот", ValidationResult::FailedByWrongCode, "a word too many"},
        {"Рыба" + theirFirst + theirCheck, ValidationResult::FailedByWrongCode, "words out of their columns"},
        {theirs, ValidationResult::Passed, "another player's code"},
    };
    // The cases share one controller, which works because validating records nothing. The valid
    // code still passes at the end and turns into a repetition only through UseCode.
    for (const Case& c : cases)
        EXPECT_EQ(promo->ValidatePromo(c.code), c.result) << c.why << ": " << c.code;

    promo->UseCode(theirs);
    EXPECT_EQ(promo->ValidatePromo(theirs), ValidationResult::FailedByRepetition);
    EXPECT_EQ(Saved().UsedPromoCodes, std::vector<std::string>{theirs});
}

TEST_F(PromoCodeControllerTest, TheDaysFirstCodeRaisesTheLibraryUpToTheHighestLevel) {
    PromoCodeController* promo = Controller();
    promo->RefreshPromo();
    // The library can rise while the day's count is exactly one: not at zero, and no longer after
    // a second code.
    EXPECT_FALSE(promo->CanUpBuilding()) << "no code entered yet";
    promo->UseCode(AnotherPlayersCode());
    EXPECT_TRUE(promo->CanUpBuilding());
    promo->IncreaseBuildingLevel();
    EXPECT_EQ(promo->CurrentBuildingLevel(), 1);
    promo->UseCode(AnotherPlayersCode());
    EXPECT_FALSE(promo->CanUpBuilding()) << "the second code of the day gives only its chest";

    SetUtc(2026, 1, 2, 8, 0, 0);
    // The new day sets the count back to zero, so the next code is again the first of its day.
    promo->RefreshPromo();
    promo->UseCode(AnotherPlayersCode());
    ASSERT_TRUE(promo->CanUpBuilding());
    promo->IncreaseBuildingLevel();
    EXPECT_EQ(Saved().BuildingLevel, 2);
    // At the top the controller answers -1 while the record keeps the real level, 2. Code that
    // needs the number must not take -1 for a level.
    EXPECT_EQ(promo->CurrentBuildingLevel(), -1) << "the highest level";

    SetUtc(2026, 1, 3, 8, 0, 0);
    promo->RefreshPromo();
    promo->UseCode(AnotherPlayersCode());
    // The first code of a new day, yet there is no level left to rise to.
    EXPECT_FALSE(promo->CanUpBuilding());
}

TEST_F(PromoCodeControllerTest, TheDailyLimitStopsEntries) {
    PromoCodeController* promo = Controller();
    promo->RefreshPromo();
    // Asks before each entry, so the third is still allowed and the fourth is not.
    for (int entered = 0; entered < 3; ++entered) {
        EXPECT_TRUE(promo->CanEnterPromo()) << entered;
        promo->UseCode(AnotherPlayersCode());
    }
    EXPECT_FALSE(promo->CanEnterPromo());
}

TEST_F(PromoCodeControllerTest, AnAcceptedCodeIsReported) {
    // The recorder is installed before the controller exists, so no event of the test is missed.
    const auto events = Halvo::Testing::RecordingBackEnd::Install();
    scenario.Tick();
    PromoCodeController* promo = Controller();
    promo->RefreshPromo();
    const std::string code = AnotherPlayersCode();
    promo->UseCode(code);
    scenario.Tick();
    const auto used = std::find_if(events->begin(), events->end(), [](const Halvo::Testing::ReportedEvent& event) {
        return event.name == "PromoCodeUsed";
    });
    ASSERT_NE(used, events->end());
    EXPECT_EQ(used->Get<std::string>("Code"), code);
    // The count includes the code just used. The level is the one before any raise, as raising is
    // a separate call.
    EXPECT_EQ(used->Get<std::int32_t>("Count"), 1);
    EXPECT_EQ(used->Get<std::int32_t>("BuildingLevel"), 0);
    EXPECT_FALSE(used->Get<std::string>("Version").empty());
}

TEST_F(PromoCodeControllerTest, WithoutAConfigNothingIsMadeOrAccepted) {
    // The config must go before the component is added, since the component looks for it while
    // being added and logs the error then. The log capture has to be in place by that time too.
    config.reset();
    const Runtime::LogCapture log;
    Engine::SceneObject* object = Engine::SceneObject::Create("Bare");
    auto* promo = object->AddComponent<PromoCodeController>();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no PromoCodeConfig"));
    promo->RefreshPromo();
    // A code of the right shape is refused like any other, and no call may fail for want of the
    // config.
    EXPECT_EQ(promo->ValidatePromo("КотРыбаАльфа"), ValidationResult::FailedByWrongCode);
    EXPECT_FALSE(promo->CanEnterPromo());
}

} // namespace

namespace {

// Each line of the list gives one word to each of the three columns. The second line has no third
// word, so it leaves a gap in the column of check words.
class ShortLineTest : public PromoCodeTesting::PromoCodeFixture {
protected:
    ShortLineTest()
        : PromoCodeFixture("Кот,Рыба,Альфа\nДом,Сова\nЛес,Тигр,Гамма\n") {}
};

TEST_F(ShortLineTest, AShortLineEmptiesItsColumnSoNoCodeValidates) {
    const Runtime::LogCapture log;
    PromoCodeController* promo = Controller();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Trying to get invalid index from line Дом,Сова"));
    ASSERT_EQ(promo->sources().size(), 3u);
    // The second column is complete with Рыба, Сова and Тигр.
    EXPECT_EQ(promo->sources()[1]->AllWords().size(), 3u);
    // The whole column is dropped, not just the missing entry: Альфа and Гамма are gone as well.
    EXPECT_TRUE(promo->sources()[2]->AllWords().empty());
    const std::string theirs = AnotherPlayersCode();
    EXPECT_FALSE(theirs.empty()) << "the code has the words of the other columns";
    EXPECT_EQ(promo->ValidatePromo(theirs), ValidationResult::FailedByWrongCode) << "no check word: " << theirs;
    // Its three words all stand in the list, but with no check words left there is nothing for the
    // last one to match.
    EXPECT_EQ(promo->ValidatePromo("КотРыбаАльфа"), ValidationResult::FailedByWrongCode);
}

} // namespace
