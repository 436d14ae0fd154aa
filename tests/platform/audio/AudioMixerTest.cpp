/*
 * Checks a mixer built directly in code: parameters that are set, read and cleared by name, and
 * groups looked up by their place in the tree.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Audio::AudioMixer;

TEST(AudioMixerTest, ExposedParametersSetReadAndClear) {
    AudioMixer mixer("Main");
    mixer.ExposeParameter("MusicVolume", 0.0f);
    float value = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.0f);
    // Clearing drops the set value and uncovers the one given when the parameter was exposed.
    EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);

    // A value no call here would write, to show that a failed read leaves the caller's variable
    // alone.
    value = 5.0f;
    EXPECT_FALSE(mixer.SetFloat("SoundVolume", -80.0f));
    EXPECT_FALSE(mixer.GetFloat("SoundVolume", value));
    EXPECT_EQ(value, 5.0f);
}

TEST(AudioMixerTest, GroupsAreFoundByPathInTheOrderAdded) {
    AudioMixer mixer("Main");
    mixer.AddGroup("Music");
    auto ui = mixer.AddGroup("UI");
    auto battle = mixer.AddGroup("Battle");
    auto steps = mixer.AddGroup("Steps", battle.get());
    EXPECT_EQ(steps->path(), "Master/Battle/Steps");

    EXPECT_EQ(mixer.FindMatchingGroups("UI"), (std::vector{ui}));
    // Steps matches too, because its path Master/Battle/Steps runs through Battle.
    EXPECT_EQ(mixer.FindMatchingGroups("Battle"), (std::vector{battle, steps}));
    // Master itself plus the four added groups.
    EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 5u);
    EXPECT_TRUE(mixer.FindMatchingGroups("Environment").empty());
    EXPECT_EQ(mixer.master()->name(), "Master");

    AudioMixer other("Other");
    // A parent has to belong to the mixer that adds the group.
    EXPECT_THROW(mixer.AddGroup("Stray", other.master().get()), std::logic_error);
}

} // namespace
