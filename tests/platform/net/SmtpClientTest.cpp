/*
 * Sends mails through the SMTP client to an in-process server, then checks both the outcome given
 * to the caller and the dialogue the server recorded. The helper that sends blocks the test thread
 * and drains the main-thread queue until the callback has run. The fixture binds that queue to the
 * test thread before a test and shuts the network worker down after it. Received subjects are
 * unfolded and decoded before they are compared with the text that was sent.
 */
#include "platform/net/SmtpClient.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/SmtpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using Engine::MainThreadContext;
using Engine::Net::MailMessage;
using Engine::Net::SmtpClient;
using Engine::Net::SmtpSecurity;
using Halvo::Testing::SmtpServer;
using testing::HasSubstr;
using testing::Not;

namespace {

// Used for the settings, the login check and the log search alike, so the log is searched for the
// very text the client was given.
const char* const Password = "s3cret pass";

// Holds a copy of what the callback reported, as the error string is only passed to it by
// reference.
struct Outcome {
    bool success = false;
    std::string error;
};

class SmtpClientTest : public testing::Test {
protected:
    // Clearing drops whatever an earlier test left queued, before the first drain of this test
    // could run it.
    void SetUp() override {
        MainThreadContext::Main().BindToCurrentThread();
        MainThreadContext::Main().Clear();
    }
    // The worker stops first, so that anything it posts while stopping is run by this drain and
    // not left for the next test.
    void TearDown() override {
        Engine::Net::NetworkWorker::Instance().Shutdown();
        MainThreadContext::Main().Drain();
    }

    static Engine::Net::SmtpSettings Settings(const SmtpServer& server, SmtpSecurity security = SmtpSecurity::None) {
        Engine::Net::SmtpSettings settings;
        settings.host = "127.0.0.1";
        settings.port = server.port();
        settings.security = security;
        settings.username = "feedback@example.org";
        settings.password = Password;
        settings.timeoutSeconds = 10;
        return settings;
    }

    // Turns the asynchronous send into a blocking call. If the callback does not come in time, the
    // test is marked as failed and the caller gets a failed outcome reading "no callback", so it
    // can read the result without a check of its own.
    static Outcome Send(SmtpClient& client, const MailMessage& message) {
        std::optional<Outcome> outcome;
        client.Send(message, [&](bool success, const std::string& error) { outcome = Outcome{success, error}; });
        EXPECT_TRUE(Halvo::Testing::DrainUntil([&] { return outcome.has_value(); }, Halvo::Testing::ForWorker()));
        return outcome.value_or(Outcome{false, "no callback"});
    }

    // Fills each part the tests look at: two recipients, a reply address, a non-ASCII subject, a
    // body of two lines and a binary attachment. Tests change single fields of the returned copy.
    static MailMessage Feedback() {
        MailMessage message;
        message.from = "feedback@example.org";
        message.to = {"support@example.org", "qa@example.org"};
        message.replyTo = "player@example.net";
        // Cyrillic: two bytes per letter, long enough to need two encoded words.
        message.subject = "\xD0\x9E\xD1\x82\xD0\xB7\xD1\x8B\xD0\xB2 \xD0\xBE\xD0\xB1 \xD0\xB8\xD0\xB3\xD1\x80"
                          "\xD0\xB5: \xD0\xBE\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 \xD0\xBF\xD1\x80\xD0\xB8 "
                          "\xD0\xB7\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB5";
        // The line break is a bare LF here; the delivery test expects it to arrive as CRLF.
        message.body = "Hello support\nsecond line";
        // Forty bytes with values 200 to 239. They encode to 56 base64 characters, short enough
        // for one line, so the test can search the mail for the encoded text as one piece.
        Runtime::Bytes dump(40);
        for (std::size_t i = 0; i < dump.size(); ++i)
            dump[i] = static_cast<std::uint8_t>(200 + i);
        message.attachment = Engine::Net::MailAttachment{"2024.02.01.09-05-03.dump", dump};
        return message;
    }

    // The text of a header in the received mail, unfolded, with its RFC 2047 words decoded.
    static std::string DecodedHeader(const std::string& data, const std::string& name) {
        // The line break in front of the name keeps it from matching in the middle of a line. A
        // header on the very first line is found only if the caller puts a CRLF before the data.
        // The 4 added below covers that CRLF and the colon with its space.
        const auto start = data.find("\r\n" + name + ": ");
        if (start == std::string::npos)
            return "<missing>";
        std::string value;
        auto pos = start + name.size() + 4;
        for (;;) {
            const auto end = data.find("\r\n", pos);
            value += data.substr(pos, end - pos);
            // A line that starts with a space or tab continues the header. Moving on by 3 skips
            // CRLF and that one character, so "a", CRLF, " b" is joined to "ab". This suits
            // neighbouring encoded words, since white space between them is not part of the text.
            if (data[end + 2] != ' ' && data[end + 2] != '\t')
                break;
            pos = end + 3;
        }
        std::string decoded;
        // The marker is ten characters long, so the base64 text starts at word + 10 and ends
        // before the next "?=", which cannot occur inside base64. Decoded bytes are joined over
        // all words; anything between the words is ignored.
        for (std::size_t word = value.find("=?UTF-8?B?"); word != std::string::npos;
             word = value.find("=?UTF-8?B?", word)) {
            const auto close = value.find("?=", word + 10);
            const auto bytes = Runtime::Base64::Decode(value.substr(word + 10, close - word - 10));
            decoded.append(bytes->begin(), bytes->end());
            word = close + 2;
        }
        // A header without encoded words decodes to nothing and is returned as it was received.
        return decoded.empty() ? value : decoded;
    }
};

// The parameter is the authentication mechanism the server is set up with, so each run forces the
// client to use that one.
class SmtpAuthTest : public SmtpClientTest, public testing::WithParamInterface<const char*> {};

TEST_P(SmtpAuthTest, SendsTheMailWithItsAttachment) {
    SmtpServer server({.authMechanisms = GetParam()});
    SmtpClient client(Settings(server));
    const auto message = Feedback();
    const auto outcome = Send(client, message);
    ASSERT_TRUE(outcome.success) << outcome.error;
    EXPECT_EQ(outcome.error, "");

    const auto dialogue = server.dialogue();
    // Contains compares whole entries, so a recorded command must be exactly "AUTH PLAIN" or "AUTH
    // LOGIN", with nothing after it.
    EXPECT_THAT(dialogue.commands, testing::Contains(std::string("AUTH ") + GetParam()));
    EXPECT_EQ(dialogue.username, "feedback@example.org");
    EXPECT_EQ(dialogue.password, Password);
    // The envelope addresses carry angle brackets while the headers below show them bare.
    // Recipients must come in the order of the message.
    EXPECT_EQ(dialogue.mailFrom, "<feedback@example.org>");
    EXPECT_EQ(dialogue.recipients, (std::vector<std::string>{"<support@example.org>", "<qa@example.org>"}));

    const auto& data = dialogue.data;
    EXPECT_THAT(data, HasSubstr("From: feedback@example.org\r\n"));
    EXPECT_THAT(data, HasSubstr("To: support@example.org, qa@example.org\r\n"));
    EXPECT_THAT(data, HasSubstr("Reply-To: player@example.net\r\n"));
    EXPECT_THAT(data, HasSubstr("Date: "));
    // The added CRLF lets the helper find the subject even if it is the first header.
    EXPECT_EQ(DecodedHeader("\r\n" + data, "Subject"), message.subject);
    EXPECT_THAT(data, HasSubstr("text/plain; charset=utf-8"));
    EXPECT_THAT(data, HasSubstr("Hello support\r\nsecond line"));
    EXPECT_THAT(data, HasSubstr("filename=\"2024.02.01.09-05-03.dump\""));
    EXPECT_THAT(data, HasSubstr("Content-Transfer-Encoding: base64"));
    EXPECT_THAT(data, HasSubstr(Runtime::Base64::Encode(message.attachment->data)));
}

INSTANTIATE_TEST_SUITE_P(Mechanisms, SmtpAuthTest, testing::Values("PLAIN", "LOGIN"));

TEST_F(SmtpClientTest, SubjectLinesStayWithin76CharactersAndDecodeToTheSubject) {
    auto repeat = [](std::string_view text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += text;
        return out;
    };
    // The first subject has 22 bytes and the others at least 150, so only the first can stay on
    // one unencoded line. The last mixes characters of three and four bytes, which makes the
    // possible cut points uneven.
    struct Case {
        const char* name;
        std::string subject;
    } cases[] = {
        {"short ASCII", "[Halvo] Crash on start"},
        {"long ASCII", "[Halvo] " + repeat("the game stops when the boss appears ", 5)},
        {"ASCII without spaces", repeat("x", 150)},
        {"long Cyrillic", "[Halvo] " + repeat("\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 ", 20)},
        // One byte of ASCII shifts every following two-byte letter across the word ends.
        {"Cyrillic at odd offsets", "x" + repeat("\xD0\xB6", 80)},
        {"three and four byte characters", repeat("\xE2\x82\xAC\xF0\x9F\x8E\xAE", 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case, so its dialogue holds just the one mail under test.
        SmtpServer server;
        SmtpClient client(Settings(server));
        MailMessage message = Feedback();
        message.subject = c.subject;
        ASSERT_TRUE(Send(client, message).success);

        const std::string data = "\r\n" + server.dialogue().data;
        const auto start = data.find("\r\nSubject: ");
        ASSERT_NE(start, std::string::npos);
        // Starting 2 past the match skips the CRLF, so the first line is measured with "Subject: "
        // included. Later lines are measured with their leading space.
        for (auto line = start + 2;;) {
            const auto end = data.find("\r\n", line);
            const std::string text = data.substr(line, end - line);
            EXPECT_LE(text.size(), 76u) << text;
            // Every encoded word holds whole characters.
            for (auto word = text.find("=?UTF-8?B?"); word != std::string::npos;
                 word = text.find("=?UTF-8?B?", word + 1)) {
                const auto bytes =
                    Runtime::Base64::Decode(text.substr(word + 10, text.find("?=", word + 10) - word - 10));
                ASSERT_TRUE(bytes.has_value());
                // The comparison after this loop joins the bytes of all words first, so it would
                // pass even with a letter cut in two. Checking each word by itself catches a
                // two-byte letter whose halves fall into different words.
                EXPECT_TRUE(Runtime::Utf8::IsValid(std::string(bytes->begin(), bytes->end()))) << text;
            }
            if (data[end + 2] != ' ')
                break;
            line = end + 2;
        }
        EXPECT_EQ(DecodedHeader(data, "Subject"), c.subject);
        if (c.subject.size() < 60) {
            EXPECT_THAT(data, HasSubstr("\r\nSubject: " + c.subject + "\r\n")) << "a short ASCII subject stays plain";
        }
    }
}

TEST_F(SmtpClientTest, HeaderWithLineBreakIsRefusedBeforeConnecting) {
    using Field = void (*)(MailMessage&);
    // The label doubles as the text the error must contain. The spoiled values cover CRLF, a lone
    // LF and a lone CR, at the end of a field as well as inside it.
    const std::pair<const char*, Field> cases[] = {
        {"sender", [](MailMessage& m) { m.from += "\r\nBcc: x@example.org"; }},
        {"recipient", [](MailMessage& m) { m.to.back() += "\n"; }},
        {"reply-to", [](MailMessage& m) { m.replyTo += "\rX: y"; }},
        {"subject", [](MailMessage& m) { m.subject += "\r\nBcc: x@example.org"; }},
        {"attachment name", [](MailMessage& m) { m.attachment->name += "\r\n"; }},
    };
    // One server serves all five cases, so the check after the loop covers them together.
    SmtpServer server;
    SmtpClient client(Settings(server));
    for (const auto& [field, spoil] : cases) {
        SCOPED_TRACE(field);
        Runtime::LogCapture log;
        auto message = Feedback();
        spoil(message);
        const auto outcome = Send(client, message);
        EXPECT_FALSE(outcome.success);
        EXPECT_THAT(outcome.error, HasSubstr(field));
        EXPECT_THAT(outcome.error, HasSubstr("line break"));
        // The logged error must contain the same text that the callback received.
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, outcome.error));
    }
    // Each send has reported its outcome by now, so an empty list shows that none of them got as
    // far as sending a command.
    EXPECT_TRUE(server.dialogue().commands.empty());
}

TEST_F(SmtpClientTest, FailuresAreCleanAndKeepThePasswordOutOfTheLog) {
    // In the first case the server would accept the credentials, so only the lack of STARTTLS can
    // stop the mail, and the password must not have been sent. In the second the password does
    // reach the server and is refused.
    struct Case {
        const char* name;
        SmtpSecurity security;
        bool acceptCredentials;
        bool authAttempted;
    } cases[] = {
        {"STARTTLS required but not offered", SmtpSecurity::StartTls, true, false},
        {"credentials rejected", SmtpSecurity::None, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::LogCapture log;
        SmtpServer server({.acceptCredentials = c.acceptCredentials});
        SmtpClient client(Settings(server, c.security));
        const auto outcome = Send(client, Feedback());
        EXPECT_FALSE(outcome.success);
        EXPECT_FALSE(outcome.error.empty());
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
        for (const auto& entry : log.Messages())
            EXPECT_THAT(entry, Not(HasSubstr(Password)));
        const auto dialogue = server.dialogue();
        // The server's recorded password is empty exactly when the client never sent one.
        EXPECT_EQ(!dialogue.password.empty(), c.authAttempted);
        EXPECT_THAT(dialogue.commands, Not(testing::Contains(testing::StartsWith("MAIL FROM"))));
        EXPECT_EQ(dialogue.data, "");
    }
}

TEST_F(SmtpClientTest, DestroyingTheClientDropsItsCallbacks) {
    SmtpServer server;
    bool called = false;
    {
        // The client is destroyed at the end of this block, right after the send was started. The
        // flag lives outside the block, so it can be checked afterwards.
        SmtpClient client(Settings(server));
        client.Send(Feedback(), [&](bool, const std::string&) { called = true; });
    }
    // The aborted send still reports to the frame thread; nobody is told.
    ASSERT_TRUE(Halvo::Testing::AwaitHandOver());
    // Runs the report that the wait above saw arrive. Without that wait the queue could still be
    // empty and the test would prove nothing.
    MainThreadContext::Main().Drain();
    EXPECT_FALSE(called);
}

} // namespace
