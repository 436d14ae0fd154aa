/*
 * Checks how a buffering download handler grows its storage, by handing it generated bytes
 * directly, with no network. Each test announces a length, feeds a body whose bytes count up
 * modulo 256, then checks size and content, so a lost, repeated or reordered chunk shows up.
 */
#include "platform/net/DownloadHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using Engine::Net::DownloadHandlerBuffer;

namespace {

// Feeds `total` bytes counting up from 0 in chunks of 16 KB, as the transport would.
void Feed(DownloadHandlerBuffer& handler, std::size_t total) {
    std::vector<std::uint8_t> chunk(16 * 1024);
    std::uint8_t next = 0;
    for (std::size_t sent = 0; sent < total;) {
        // The last chunk is cut to what is left: 70000 bytes go as four chunks of 16384 and one of
        // 4464.
        const std::size_t length = std::min(chunk.size(), total - sent);
        // The counter wraps from 255 to 0 and runs on across chunks, so byte i of the body is i
        // modulo 256, as CountsUp expects.
        for (std::size_t i = 0; i < length; ++i)
            chunk[i] = next++;
        ASSERT_TRUE(handler.ReceiveData(chunk.data(), length));
        sent += length;
    }
}

bool CountsUp(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != static_cast<std::uint8_t>(i))
            return false;
    return true;
}

} // namespace

TEST(DownloadHandlerBufferTest, ABodyPastTheFirstReserveTakesTheAnnouncedLengthInOneStep) {
    constexpr std::size_t length = 40u << 20; // beyond what is reserved before any byte arrives
    DownloadHandlerBuffer handler;
    handler.ReceiveContentLengthHeader(length);
    Feed(handler, length);
    ASSERT_EQ(handler.data().size(), length);
    EXPECT_EQ(handler.data().capacity(), length) << "grown to the announced length, not doubled past it";
    EXPECT_TRUE(CountsUp(handler.data()));
}

TEST(DownloadHandlerBufferTest, ABodyLongerThanAnnouncedIsKeptWhole) {
    DownloadHandlerBuffer handler;
    handler.ReceiveContentLengthHeader(1000);
    Feed(handler, 70000);
    EXPECT_EQ(handler.data().size(), 70000u);
    EXPECT_TRUE(CountsUp(handler.data()));
}
