/*
 * Checks the placeholder sound tool: reading its list of names, lengths, shapes and frequencies,
 * and synthesizing samples from one entry. The synthesis test builds its entries directly, so it
 * doesn't depend on the reader.
 */
#include "tools/placeholders/PlaceholderSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(PlaceholderSoundTest, ListsReadNameLengthShapeAndFrequencyAndBadLinesFailByNumber) {
    auto read = ReadPlaceholderSounds("# comment\n\nSounds/a 0.5 chord 220\nSounds/b 2 noise 0\n");
    ASSERT_TRUE(read.Ok()) << read.message();
    ASSERT_EQ(read.value().size(), 2u);
    EXPECT_EQ(read.value()[0].name, "Sounds/a");
    EXPECT_DOUBLE_EQ(read.value()[0].seconds, 0.5);
    EXPECT_EQ(read.value()[0].shape, PlaceholderSound::Shape::Chord);
    EXPECT_DOUBLE_EQ(read.value()[0].frequency, 220.0);
    EXPECT_EQ(read.value()[1].shape, PlaceholderSound::Shape::Noise);

    struct Case {
        const char* line;
        const char* reason;
    };
    // Each row breaks one field: a missing frequency, a length of 0 or 31 seconds, an unknown
    // shape, a frequency of 9000, and a name that leaves the folder.
    const Case cases[] = {{"a 1 tone", "expected"}, {"a 0 tone 440", "length"},     {"a 31 tone 440", "length"},
                          {"a 1 hum 440", "shape"}, {"a 1 tone 9000", "frequency"}, {"../a 1 tone 440", "inside"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto bad = ReadPlaceholderSounds(std::string("ok 1 tone 440\n") + c.line + "\n");
        ASSERT_FALSE(bad.Ok());
        EXPECT_NE(bad.message().find("line 2"), std::string::npos) << bad.message();
        EXPECT_NE(bad.message().find(c.reason), std::string::npos) << bad.message();
    }
}

TEST(PlaceholderSoundTest, SoundsFillTheirLengthAtHalfScaleAndFadeAtBothEnds) {
    for (auto shape : {PlaceholderSound::Shape::Tone, PlaceholderSound::Shape::Chord, PlaceholderSound::Shape::Chirp,
                       PlaceholderSound::Shape::Noise}) {
        SCOPED_TRACE(static_cast<int>(shape));
        const auto samples = SynthesizeSound({"s", 0.5, shape, 440.0});
        // Half a second at the sample rate gives rate / 2 samples.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(PlaceholderSoundRate / 2));
        EXPECT_EQ(samples.front(), 0);
        EXPECT_LE(std::abs(samples.back()), 1);
        // Compares by magnitude, so a negative peak counts as well. 16384 is half of the 16-bit
        // full scale of 32768.
        const auto loudest =
            *std::max_element(samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_LE(std::abs(loudest), 16384);
        EXPECT_GT(std::abs(loudest), 1000) << "audible";
    }
}

} // namespace
