#include "metagame/promocode/TextAssetPromoResolver.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::PromoCode::TextAssetPromoResolver;

TEST(TextAssetPromoResolverTest, ReadsOneColumnPerIndexInLineOrder) {
    struct Case {
        const char* text;
        std::size_t index;
        std::vector<std::string> words;
        bool logged;
    };
    const std::vector<Case> cases{
        {"Кот,Рыба\nДом,Сова", 0, {"Кот", "Дом"}, false},
        {"Кот,Рыба\nДом,Сова", 1, {"Рыба", "Сова"}, false},
        {"Кот,Рыба\r\nКот,Сова\r\n", 0, {"Кот", "Кот"}, false},
        // The line after a trailing break is empty and skipped, not a short line.
        {"Кот,Рыба\nДом,Сова\n", 1, {"Рыба", "Сова"}, false},
        {"Кот,Рыба\n\nДом,Сова", 1, {"Рыба", "Сова"}, false},
        // A line with too few fields empties the whole column.
        {"Кот,Рыба\nДом\nЛес,Тигр", 1, {}, true},
        {"Кот,Рыба\nДом\nЛес,Тигр", 0, {"Кот", "Дом", "Лес"}, false},
    };
    for (const Case& c : cases) {
        const Runtime::LogCapture log;
        EXPECT_EQ(TextAssetPromoResolver(c.text, c.index).ResolveWords(), c.words) << c.text << " @" << c.index;
        EXPECT_EQ(log.Contains(Runtime::LogLevel::Error, "Trying to get invalid index from line Дом"), c.logged)
            << c.text;
    }
}

} // namespace
