#include "services/download/DownloadTotalProgress.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

using namespace Halvo::Download;

namespace {

DownloadFileInfo File(const std::string& name, std::int64_t size) {
    return {name, "md5", "h", 0, size};
}

class DownloadTotalProgressTest : public testing::Test {
protected:
    void Watch(DownloadTotalProgress& progress) {
        _subscription = progress.progress.SubscribeScoped([this](const ProgressArgs& e) { reports.push_back(e); });
    }
    std::vector<ProgressArgs> reports;

private:
    Runtime::ScopedSubscription _subscription;
};

} // namespace

TEST_F(DownloadTotalProgressTest, ReportsTheFileAndTheTotalsOnEveryCount) {
    DownloadTotalProgress progress({File("a", 100), File("b", 300)});
    Watch(progress);
    progress.BytesLoaded("b", 50);
    progress.BytesLoaded("unknown", 10);
    progress.BytesLoaded("a", 100);
    EXPECT_EQ(reports, (std::vector<ProgressArgs>{{"b", 50, 300, 50, 400}, {"a", 100, 100, 150, 400}}));

    progress.ResetFile("b");
    EXPECT_EQ(reports.back(), ProgressArgs("b", 0, 300, 100, 400));
    EXPECT_EQ(progress.GetTotalBytesLoaded(), 100);
    EXPECT_EQ(progress.GetTotalBytesLength(), 400);
}

TEST_F(DownloadTotalProgressTest, CountsPastTwoGibibytes) {
    const std::int64_t threeGiB = 3LL << 30;
    DownloadTotalProgress progress({File("a", threeGiB), File("b", threeGiB), File("a", threeGiB)});
    Watch(progress);
    progress.BytesLoaded("a", threeGiB - 1);
    progress.BytesLoaded("b", threeGiB);
    EXPECT_EQ(reports.back(), ProgressArgs("b", threeGiB, threeGiB, 2 * threeGiB - 1, 2 * threeGiB))
        << "a repeated name counts once";
}

// Sizes and counts a manifest claims hold at the 64-bit limits rather than wrap.
TEST_F(DownloadTotalProgressTest, TotalsHoldAtThe64BitLimits) {
    DownloadTotalProgress progress({File("a", INT64_MAX), File("b", INT64_MAX)});
    Watch(progress);
    progress.BytesLoaded("a", INT64_MAX);
    progress.BytesLoaded("b", INT64_MAX);
    EXPECT_EQ(reports.back(), ProgressArgs("b", INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX));
    progress.BytesLoaded("b", 1);
    EXPECT_EQ(progress.GetTotalBytesLoaded(), INT64_MAX);

    DownloadTotalProgress negative({File("a", INT64_MIN), File("b", -1)});
    EXPECT_EQ(negative.GetTotalBytesLength(), INT64_MIN);
}

TEST(ProgressArgsTest, LogsTheCurrentFile) {
    Runtime::LogCapture log;
    ProgressArgs("a.bundle", 5, 10, 5, 20).Log();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"a.bundle : 5 / 10"});
}
