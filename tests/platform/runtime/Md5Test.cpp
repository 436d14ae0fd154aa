#include "platform/runtime/Md5.h"

#include "platform/runtime/Base64.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace Runtime;

namespace {

std::string Hex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

} // namespace

TEST(Md5, MatchesRfc1321Vectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(Hex(Md5::Hash(text)), digest) << text;
        EXPECT_EQ(Md5::Hash(Bytes(text.begin(), text.end())), Md5::Hash(text));
    }
}

TEST(Md5, Base64FormIsTwentyFourCharacters) {
    EXPECT_EQ(Md5::HashBase64("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(Md5::HashBase64(Bytes{'a', 'b', 'c'}), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(Md5::HashBase64(""), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

TEST(Md5, PiecewiseUpdatesGiveTheWholeDigestAndFinalStartsAfresh) {
    std::string message(200, '\0');
    for (std::size_t i = 0; i < message.size(); ++i) {
        message[i] = static_cast<char>(i * 31);
    }
    const Bytes whole = Md5::Hash(message);
    Md5 hasher;
    // Pieces that end inside, at and across the 64-byte blocks.
    for (const std::size_t cut : {1u, 63u, 64u, 65u, 128u, 200u}) {
        Md5 split;
        split.Update(std::string_view(message).substr(0, cut));
        split.Update(Bytes(message.begin() + static_cast<std::ptrdiff_t>(cut), message.end()));
        EXPECT_EQ(split.Final(), whole) << cut;
    }
    hasher.Update("discarded");
    hasher.Final();
    hasher.Update("abc");
    EXPECT_EQ(Hex(hasher.Final()), "900150983cd24fb0d6963f7d28e17f72");
}

class Md5File : public testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("halvo-md5-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path Write(const std::string& name, const std::string& content) {
        const auto path = _dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path _dir;
};

TEST_F(Md5File, HashesFilesLargerThanOneChunk) {
    std::string content(300 * 1024 + 17, '\0');
    std::mt19937 random(42);
    for (char& c : content) {
        c = static_cast<char>(random());
    }
    EXPECT_EQ(Md5::HashFileBase64(Write("bundle", content)), Md5::HashBase64(content));
}

TEST_F(Md5File, EmptyFileHashesNoBytes) {
    EXPECT_EQ(Md5::HashFileBase64(Write("empty", "")), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

TEST_F(Md5File, UnreadablePathGivesNulloptAndOneWarning) {
    LogCapture capture;
    EXPECT_EQ(Md5::HashFileBase64(_dir / "missing"), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "missing"));
    capture.Clear();
    EXPECT_EQ(Md5::HashFileBase64(_dir), std::nullopt); // a folder
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}
