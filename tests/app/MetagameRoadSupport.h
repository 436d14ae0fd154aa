#pragma once

#include "tests/app/GameBoot.h"

#include "data/models/ChestsModel.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/LotteryModel.h"
#include "data/models/ResearchModel.h"
#include "data/views/GamerRatingInfo.h"
#include "platform/runtime/DateTime.h"
#include "tests/common/windows/WindowDriver.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Data {
class GlobalData;
}
namespace Metagame {
class MetagameController;
class PeriodicalQuestModel;
class PeriodicalQuestsModel;
}
namespace UI::Metagame {
class MetaGameUIController;
}

namespace AppTesting {

// Every saved value the metagame brings back after a restart, read from the running game.
struct SavedMetagame {
    // The slots and the advert speed-up state, as text.
    std::string chests;
    Runtime::DateTime chestsReset;
    Metagame::Laboratory::ResearchModel research;
    Runtime::DateTime farmTook;
    // Per section: the quests' ids, counts and flags in slot order.
    std::vector<std::vector<std::string>> quests;
    Metagame::LotteryModel lottery;
    Metagame::GameTournamentModel tournament;
    // Per catalogue item: the count held (-1 when none) and whether it is unlocked.
    std::map<std::string, std::pair<std::int32_t, bool>> inventory;

    bool operator==(const SavedMetagame&) const = default;
};

// A returning player's game on the packed sample content, headless, from a save the test writes through the
// saved-state root: story missions 1-8 finished (or 1-9), player level 3 with experience towards the fourth, the
// price of the gold research and emeralds in hand, the sample's two lottery tickets, the farm unlocked, empty chest
// slots and the daily mission quest one win short of its target. The clocks start on Thursday 2026-01-01 at 12:00;
// the shared generator is seeded.
class MetagameRoad : public GameBoot {
protected:
    struct Save {
        bool ninthMissionFinished = false;
        // The tutorial finished, the tournament's step with it; otherwise neither.
        bool tournamentTutorialDone = true;
    };

    // Writes the save (a first run, then a run on the map that makes the quest sections) and boots to the map.
    void StartFrom(const Save& save);
    // The focus-loss save, the map destroyed by the quit, and a fresh world over the same data folder on the map.
    void Restart();
    // Plays until the map's root, its UI controller and the storyline's current mission are there.
    void FindMap();

    // The daily mission quest.
    Metagame::PeriodicalQuestModel* DailyMissionQuest() const;
    std::int32_t Count(Metagame::CurrencyType type) const;
    SavedMetagame Saved() const;
    const Metagame::GamerRatingInfo& PlayerLine(const std::vector<Metagame::GamerRatingInfo>& lines) const;
    // Frames on the game clock.
    void Play(int frames);
    static Runtime::DateTime Now();

    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    Halvo::Testing::WindowDriver windows{scenario};
};

} // namespace AppTesting
