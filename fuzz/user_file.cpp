// A user file after deciphering: its JSON read over the player's records, as the user models read it.
#include "fuzz/FuzzSupport.h"

#include "services/users/DumpModel.h"
#include "services/users/UserInfoConfig.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace UserFileFuzz {

enum class Hero { Alpha = 0, Beta = 1, Gamma = 2 };

struct Item {
    std::string id;
    std::int32_t count = 0;
    HALVO_FIELDS(Item, HALVO_FIELD(id, "id"), HALVO_FIELD(count, "count"))
};

// A save record of every field kind the game's user files hold.
struct Progress {
    std::int32_t level = 1;
    std::int64_t coins = 0;
    std::uint8_t stars = 0;
    float volume = 1.0f;
    double playTime = 0;
    bool tutorialDone = false;
    Hero hero = Hero::Alpha;
    std::string name;
    std::vector<std::int32_t> chests;
    std::vector<Item> inventory;
    Item equipped;
    HALVO_FIELDS(Progress, HALVO_FIELD(level, "level"), HALVO_FIELD(coins, "coins"), HALVO_FIELD(stars, "stars"),
                 HALVO_FIELD(volume, "volume"), HALVO_FIELD(playTime, "playTime"),
                 HALVO_FIELD(tutorialDone, "tutorialDone"), HALVO_FIELD(hero, "hero"), HALVO_FIELD(name, "name"),
                 HALVO_FIELD(chests, "chests"), HALVO_FIELD(inventory, "inventory"), HALVO_FIELD(equipped, "equipped"))
};

// A record read from the text is written and read again to the same JSON.
template <class T> void ReadWriteRead(std::string_view text) {
    T record;
    if (!Runtime::FromJsonOverwrite(text, record).Ok())
        return;
    const std::string written = Runtime::ToJson(record);
    T again;
    if (!Runtime::FromJsonOverwrite(written, again).Ok())
        FuzzSupport::Fail("a written record does not read back");
    if (Runtime::ToJson(again) != written)
        FuzzSupport::Fail("a written record reads back different");
}

} // namespace UserFileFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const std::string_view input = FuzzSupport::Text(data, size);
    UserFileFuzz::ReadWriteRead<UserFileFuzz::Progress>(input);
    UserFileFuzz::ReadWriteRead<Halvo::Users::DumpModel>(input);
    UserFileFuzz::ReadWriteRead<Halvo::Users::UserSaves::UserInfo>(input);
    return 0;
}
