#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Runtime;

TEST(Log, CaptureRecordsLevelsInOrderAndRestoresPreviousSink) {
    std::vector<std::string> outer;
    auto previous = Log::SetSink([&](const LogEntry& e) { outer.push_back(e.message); });
    {
        LogCapture capture;
        Log::Info("InitBaseData step1");
        Log::Warning("careful");
        Log::Exception(std::make_exception_ptr(std::runtime_error("boom")));
        Log::Exception(std::exception_ptr{});
        auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(entries[0].level, LogLevel::Info);
        EXPECT_EQ(entries[2].message, "boom");
        EXPECT_EQ(entries[3].message, "unknown exception");
        EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "boom"));
        EXPECT_EQ(capture.Count(LogLevel::Exception), 2u);
    }
    Log::Info("after");
    Log::SetSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

TEST(Log, AFailureIsWrittenAsAnExceptionEntryOfItsMessage) {
    LogCapture capture;
    Log::Exception(Status<>(Failure::Failed, "save dump: cannot decipher"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Exception);
    EXPECT_EQ(capture.Entries()[0].message, "save dump: cannot decipher");
}
