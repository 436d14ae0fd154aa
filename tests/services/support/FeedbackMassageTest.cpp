/*
 * Checks the plain-text layout of a feedback message against fixed device strings, which the
 * fixture puts in place and restores afterwards.
 */
#include "services/support/FeedbackMassage.h"

#include "platform/engine/SystemInfo.h"

#include <gtest/gtest.h>

using Halvo::Support::FeedbackMassage;

namespace {

class FeedbackMassageTest : public testing::Test {
protected:
    FeedbackMassageTest() {
        Engine::SystemInfo::Overrides device;
        device.deviceName = "Pixel 7";
        device.deviceModel = "GX7AS";
        device.operatingSystem = "Android OS 14";
        _previous = Engine::SystemInfo::SetOverrides(device);
    }
    ~FeedbackMassageTest() override { Engine::SystemInfo::SetOverrides(_previous); }

private:
    Engine::SystemInfo::Overrides _previous;
};

TEST_F(FeedbackMassageTest, FormatsTheDeviceAndVersionLines) {
    const FeedbackMassage message("player@example.net", "Crash", "It crashed.", "2.5.318", "analytics-1", "metrica-7");
    EXPECT_EQ(message.appMetricaId, "metrica-7");
    // Every break is LF before CR, the reverse of the usual CRLF. The two ids have separate lines:
    // metrica-7 follows "id", analytics-1 follows "analytics".
    EXPECT_EQ(message.Format(), "player@example.net\n\r\n\ros: Android OS 14\n\rdevice: Pixel 7, GX7AS\n\r\n\r"
                                "v: 2.5.318\n\rid: metrica-7\n\ranalytics: analytics-1\n\r\n\rIt crashed.");
}

TEST_F(FeedbackMassageTest, WithoutEmailTheTextStartsWithTheBreaks) {
    const FeedbackMassage message("", "s", "m", "1.0.0", "", "");
    // rfind with position 0 can match only at the start, so this is a prefix test: an empty
    // address leaves no placeholder before the breaks.
    EXPECT_EQ(message.Format().rfind("\n\r\n\ros: Android OS 14", 0), 0u);
}

} // namespace
