/*
 * Runs feedback mails through a local SMTP server and checks the envelope, headers, body and
 * attachment that arrive, along with the ways a send may fail. Each test normally has the password
 * in an environment variable, which PasswordVariable sets and later restores; a nested one can
 * hide it for a while. Config points the sender at the server's port, and Sent runs frames until
 * the mail task ends and reduces it to one bool. The last tests cover loading the settings from
 * content and the address check that decides on a Reply-To header.
 */
#include "services/support/FeedbackSmtpConfig.h"
#include "services/support/MailAddress.h"
#include "services/support/Registration.h"
#include "services/support/SmtpPassword.h"

#include "SupportTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Log.h"
#include "tests/common/SmtpServer.h"
#include "tests/common/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using Halvo::Support::FeedbackArgs;
using Halvo::Support::FeedbackSmtpConfig;
using Halvo::Support::SmtpPassword;
using Halvo::Testing::SmtpServer;
using testing::HasSubstr;
using testing::Not;

namespace {

const char* const Password = "pa55 word";

// The password variable for the test's lifetime, restored afterwards.
class PasswordVariable {
public:
    explicit PasswordVariable(const char* value) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once the variable is changed.
        if (const char* old = std::getenv(Name()))
            _previous = old;
        Set(value);
    }
    // An empty optional means the variable did not exist, so it is removed again rather than left
    // as an empty string.
    ~PasswordVariable() { Set(_previous ? _previous->c_str() : nullptr); }

private:
    // The C functions get only this pointer, so the constant behind it has to be null-terminated.
    static const char* Name() { return SmtpPassword::EnvironmentVariable.data(); }
    static void Set(const char* value) {
        if (value)
            setenv(Name(), value, 1);
        else
            unsetenv(Name());
    }
    std::optional<std::string> _previous;
};

class FeedbackSmtpConfigTest : public testing::Test {
protected:
    // Stops the worker before the fixture's world, data root and password variable go away.
    ~FeedbackSmtpConfigTest() override { Engine::Net::NetworkWorker::Instance().Shutdown(); }

    std::unique_ptr<FeedbackSmtpConfig> Config(const SmtpServer& server) const {
        auto config = std::make_unique<FeedbackSmtpConfig>("feedback@example.org", "support@example.org", "127.0.0.1",
                                                           server.port());
        // The dialogue runs unencrypted by default; a test that wants another mode calls
        // SetSecurity again before sending.
        config->SetSecurity(Engine::Net::SmtpSecurity::None);
        return config;
    }

    static Halvo::Users::DumpFileAttachment Dump() { return {"2024.02.01.09-05-03.dump", {200, 201, 202, 203, 204}}; }

    // A faulted task and a task with the result false both come back as false, so failure tests
    // need one check only. A task that does not finish in time fails the expectation inside, and
    // so can't pass for an expected failure.
    static bool Sent(Engine::Task<bool> task) {
        EXPECT_TRUE(SupportTest::Finish(task));
        return task.IsCompletedSuccessfully() && task.GetResult();
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot dataRoot;
    // Set for every test. A PasswordVariable local to a test overrides it and puts it back at the
    // end of its scope.
    PasswordVariable password{Password};
};

TEST_F(FeedbackSmtpConfigTest, MailsTheFormMessageWithTheDump) {
    SmtpServer server;
    const FeedbackArgs args("player@example.net", "Game freezes", "Game freezes\nafter the boss", "2.5.318",
                            "metrica-7;", Dump());
    ASSERT_TRUE(Sent(Config(server)->Send(args)));

    const SmtpServer::Dialogue dialogue = server.dialogue();
    EXPECT_EQ(dialogue.username, "feedback@example.org");
    EXPECT_EQ(dialogue.password, Password);
    // The envelope addresses are recorded with their angle brackets, unlike the bare login name
    // above.
    EXPECT_EQ(dialogue.mailFrom, "<feedback@example.org>");
    EXPECT_EQ(dialogue.recipients, std::vector<std::string>{"<support@example.org>"});
    EXPECT_THAT(dialogue.data, HasSubstr("Reply-To: player@example.net\r\n"));
    EXPECT_THAT(dialogue.data, HasSubstr("Subject: Game freezes\r\n"));
    // The form text has a bare LF; in the mail the line ends in CRLF.
    EXPECT_THAT(dialogue.data, HasSubstr("Game freezes\r\nafter the boss"));
    EXPECT_THAT(dialogue.data, HasSubstr("filename=\"2024.02.01.09-05-03.dump\""));
    // The five dump bytes encode to eight Base64 characters, too few to be wrapped, so one
    // substring search finds them whole.
    EXPECT_THAT(dialogue.data, HasSubstr(Runtime::Base64::Encode(Dump().dumpFile)));
    // Version and ids are the desk's business, not the mail's.
    EXPECT_THAT(dialogue.data, Not(HasSubstr("2.5.318")));
    EXPECT_THAT(dialogue.data, Not(HasSubstr("metrica-7")));
}

// An address that is not a single bare one costs the mail its Reply-To header but does not stop
// it: every case must still be sent.
TEST_F(FeedbackSmtpConfigTest, ReplyToOnlyForAValidAddress) {
    struct Case {
        const char* reply;
        bool hasReplyTo;
    } cases[] = {
        {"", false},
        {"player@example.net", true},
        {"a@b", true},
        {"player at example.net", false},
        {"player@example.net\r\nBcc: victim@example.org", false},
        {"player@example.net\nBcc: victim@example.org", false},
        {"Player <player@example.net>", false},
        {"a@b@c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A new server for each case, so the dialogue read below belongs to this mail alone.
        SmtpServer server;
        ASSERT_TRUE(Sent(Config(server)->Send(c.reply, "subject", "body", Dump())));
        const std::string data = server.dialogue().data;
        EXPECT_EQ(data.find("Reply-To:") != std::string::npos, c.hasReplyTo);
        // The rows with a line break try to add a header of their own; as the whole value is
        // dropped, no part of it may show up in the mail.
        EXPECT_THAT(data, Not(HasSubstr("Bcc:")));
        EXPECT_EQ(server.dialogue().recipients, std::vector<std::string>{"<support@example.org>"});
    }
}

TEST_F(FeedbackSmtpConfigTest, LineBreaksOfTheSubjectDoNotStopTheMail) {
    SmtpServer server;
    ASSERT_TRUE(Sent(Config(server)->Send("", "first line\r\nBcc: victim@example.org", "body", Dump())));
    // CR and LF each turn into one space, hence the two spaces before Bcc. The words stay inside
    // the subject line, and the envelope below still has a single recipient.
    EXPECT_THAT(server.dialogue().data, HasSubstr("Subject: first line  Bcc: victim@example.org\r\n"));
    EXPECT_EQ(server.dialogue().recipients, std::vector<std::string>{"<support@example.org>"});
}

TEST_F(FeedbackSmtpConfigTest, PasswordComesFromTheEnvironmentElseTheLocalSettingsFile) {
    std::filesystem::create_directories(SmtpPassword::SettingsFile().parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a send reads it. Its trailing newline must not become part of the password.
    std::ofstream(SmtpPassword::SettingsFile()) << "from file\n";
    {
        // Hides the variable for this block only. After the block it is back while the file still
        // exists, which shows that the environment wins when both are there.
        PasswordVariable unset(nullptr);
        SmtpServer server;
        ASSERT_TRUE(Sent(Config(server)->Send("", "s", "b", Dump())));
        EXPECT_EQ(server.dialogue().password, "from file");
    }
    SmtpServer server;
    ASSERT_TRUE(Sent(Config(server)->Send("", "s", "b", Dump())));
    EXPECT_EQ(server.dialogue().password, Password);
}

TEST_F(FeedbackSmtpConfigTest, NoPasswordMeansNoMail) {
    PasswordVariable unset(nullptr);
    SmtpServer server;
    Runtime::LogCapture log;
    EXPECT_FALSE(Sent(Config(server)->Send("", "s", "b", Dump())));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "HALVO_SMTP_PASSWORD"));
    // The missing password is noticed before the dialogue: the server has not received a single
    // command.
    EXPECT_TRUE(server.dialogue().commands.empty());
}

TEST_F(FeedbackSmtpConfigTest, FailuresAreFalseAndKeepThePasswordOutOfTheLog) {
    // The first server refuses the login; the second offers no STARTTLS although the client
    // insists on it. Both must stop before any message data is sent.
    struct Case {
        const char* name;
        SmtpServer::Options options;
        Engine::Net::SmtpSecurity security;
    } cases[] = {
        {"wrong password", {.acceptCredentials = false}, Engine::Net::SmtpSecurity::None},
        {"no STARTTLS offered", {}, Engine::Net::SmtpSecurity::StartTls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpServer server(c.options);
        auto config = Config(server);
        config->SetSecurity(c.security);
        Runtime::LogCapture log;
        EXPECT_FALSE(Sent(config->Send("player@example.net", "s", "b", Dump())));
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
        // Looks through the messages of every level, not only the one error counted above.
        for (const std::string& message : log.Messages())
            EXPECT_THAT(message, Not(HasSubstr(Password)));
        EXPECT_EQ(server.dialogue().data, "");
    }
}

TEST_F(FeedbackSmtpConfigTest, BadServerSettingIsLoggedNotThrown) {
    // The empty host is the bad setting. The problem has to surface as a false result and one
    // logged exception, not as an exception thrown at the caller of Send.
    FeedbackSmtpConfig config("feedback@example.org", "support@example.org", "", 587);
    Runtime::LogCapture log;
    EXPECT_FALSE(Sent(config.Send("", "s", "b", Dump())));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 1u);
}

TEST_F(FeedbackSmtpConfigTest, LoadsFromContentWithoutAPasswordField) {
    Halvo::Support::RegisterTypes();
    // The resource name Halvo.Support/Mail stands for this path below the content folder, with
    // .asset.json added.
    const auto file = Engine::Application::contentPath() / "Halvo.Support" / "Mail.asset.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"_fromAddress": "feedback@example.org", "_toAddress": "support@example.org",
                               "_smtpServer": "smtp.example.org", "_port": 2525})";
    const auto* config = Engine::Resources::Load<FeedbackSmtpConfig>("Halvo.Support/Mail");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->fromAddress(), "feedback@example.org");
    EXPECT_EQ(config->toAddress(), "support@example.org");
    EXPECT_EQ(config->smtpServer(), "smtp.example.org");
    EXPECT_EQ(config->port(), 2525);
    // The four fields are those in the JSON above, so the asset has no place for a password.
    // Adding a serialized field makes this fail and calls for a deliberate change here.
    EXPECT_EQ(Runtime::FieldCount<FeedbackSmtpConfig>, 4u);
}

// The address needs exactly one @ with text on both sides. A domain without a dot passes, as in
// a@b, but one that starts or ends with a dot does not, nor does anything with spaces, control
// characters, brackets or a list.
TEST(MailAddressTest, AcceptsOnlyBareAddresses) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"player@example.net", true},
        {"first.last+tag@mail.example.org", true},
        {"a@b", true},
        {"", false},
        {"@example.net", false},
        {"player@", false},
        {"player", false},
        {"a@b@c", false},
        {"pla yer@example.net", false},
        {"player@example.net\r", false},
        {"player@example.net\n", false},
        {"<player@example.net>", false},
        {"a@b.c, x@y.z", false},
        {"player@.example.net", false},
        {"player@example.net.", false},
        {"pl\tayer@example.net", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Halvo::Support::MailAddress::IsValid(c.address), c.valid) << c.address;
}

} // namespace
