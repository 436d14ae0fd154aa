/*
 * Checks how player feedback becomes an HTML text, a subject and a request to the desk server, and
 * that incomplete settings stop it before any request. The fixture overrides the device strings
 * and supplies an app name and a tiny template, so the expected HTML can be written out in full.
 * Some tests call the builders directly; others run Send against a local DeskServer and read what
 * it captured. A send that reaches the network finishes on later frames, so its task goes through
 * SupportTest::Finish before the result is read.
 */
#include "services/support/FeedbackInformationCenterConfig.h"

#include "DeskServer.h"

#include "SupportTestSupport.h"

#include "platform/engine/SystemInfo.h"
#include "platform/engine/TextAsset.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using Halvo::Support::FeedbackArgs;
using Halvo::Support::FeedbackInformationCenterConfig;
using SupportTest::DeskServer;
using testing::HasSubstr;

namespace {

class FeedbackInformationCenterConfigTest : public testing::Test {
protected:
    FeedbackInformationCenterConfigTest() {
        Engine::SystemInfo::Overrides device;
        // The angle brackets make the escaping of device data visible: the name must reach the
        // page as Pixel&lt;7&gt;.
        device.deviceName = "Pixel<7>";
        device.deviceModel = "GX7AS";
        device.operatingSystem = "Android OS 14 / API-34";
        _previous = Engine::SystemInfo::SetOverrides(device);
        config.SetAppName("Halvo");
        config.SetHtmlFormat(&html);
    }
    ~FeedbackInformationCenterConfigTest() override {
        Engine::SystemInfo::SetOverrides(_previous);
        // A destructor body runs before the members are destroyed, so the worker stops while
        // config, html and world still exist.
        Engine::Net::NetworkWorker::Instance().Shutdown();
    }

    static FeedbackArgs Args(std::string body) {
        return FeedbackArgs("player@example.net", "Subject line", std::move(body), "2.5.318", "metrica-7;gp:42",
                            {"2024.02.01.09-05-03.dump", {9, 8, 7}});
    }

    Halvo::Testing::TestWorld world;
    // Declared before config, which holds its address, so the template is destroyed after its
    // user.
    Engine::TextAsset html{"FeedbackHtml",
                           Runtime::Utf8::GetBytes("<h1>$title</h1><i>$comment</i><div>$container</div>")};
    FeedbackInformationCenterConfig config;

private:
    Engine::SystemInfo::Overrides _previous;
};

TEST_F(FeedbackInformationCenterConfigTest, MessageAndCommentGoIntoTheTemplateEscaped) {
    const std::string html = config.BuildHtml(Args("Hi <b>support</b> & co\r\nline2\n\rline3\nline4"));
    // The doubled backslashes are literal: breaks in the $comment part arrive as the visible
    // characters \n\r, while breaks in the player's text become <p/>.
    EXPECT_EQ(html,
              "<h1>Halvo</h1>"
              "<i>info: CompRazd_SD114_SD0001472_\\n\\ros: Android OS 14 / API-34\\n\\rdevice: Pixel&lt;7&gt;, GX7AS"
              "\\n\\rv: 2.5.318\\n\\rid: metrica-7;gp:42\\n\\r</i>"
              // A CR before LF stays in front of its break: only "\n\r" pairs and single LFs are breaks.
              "<div>Hi &lt;b&gt;support&lt;/b&gt; &amp; co\r<p/>line2<p/>line3<p/>line4</div>");
}

// Fails if a placeholder is replaced in text that an earlier replacement has already inserted.
TEST_F(FeedbackInformationCenterConfigTest, PlaceholdersInThePlayersTextStayText) {
    const std::string html = config.BuildHtml(Args("$title $comment <script>alert(1)</script>"));
    EXPECT_THAT(html, HasSubstr("<div>$title $comment &lt;script&gt;alert(1)&lt;/script&gt;</div>"));
}

TEST_F(FeedbackInformationCenterConfigTest, CharactersXmlDoesNotAllowBecomeReplacementCharacters) {
    const std::string html = config.BuildHtml(Args("bell\a \x1B[1mbold\x1B[0m\ttab\vend"));
    // BEL, ESC and vertical tab are not XML 1.0 characters and each becomes U+FFFD, the bytes EF
    // BF BD; tab is allowed and stays. The literal is split before "end" because the e would
    // otherwise be read as another hex digit of \xBD.
    EXPECT_THAT(html, HasSubstr("<div>bell\xEF\xBF\xBD \xEF\xBF\xBD[1mbold\xEF\xBF\xBD[0m\ttab\xEF\xBF\xBD"
                                "end</div>"));
}

TEST_F(FeedbackInformationCenterConfigTest, SubjectCarriesTheAppName) {
    EXPECT_EQ(config.BuildSubject(Args("x")), "[Halvo] Subject line");
}

TEST_F(FeedbackInformationCenterConfigTest, SendFilesTheCommentAtTheDesk) {
    DeskServer server;
    config.SetHosts(server.base(), "http://www.example.org/");
    auto sent = config.Send(Args("Hello\nthere"));
    ASSERT_TRUE(SupportTest::Finish(sent));
    EXPECT_TRUE(sent.GetResult());

    const std::string body = server.captured().body;
    EXPECT_THAT(body, HasSubstr("<Name>[Halvo] Subject line</Name>"));
    // The page travels as text inside XML, so its own tags are escaped once more on the way.
    EXPECT_THAT(body, HasSubstr("&lt;div&gt;Hello&lt;p/&gt;there&lt;/div&gt;"));
    // The dump name is split at its last dot, so the dots of the date stay in the name.
    EXPECT_THAT(body, HasSubstr("<Name>2024.02.01.09-05-03</Name>"));
    EXPECT_THAT(body, HasSubstr("<Extension>.dump</Extension>"));
    EXPECT_THAT(body, HasSubstr("<UserEmail>player@example.net</UserEmail>"));
    EXPECT_THAT(server.captured().soapAction,
                HasSubstr("http://www.example.org/Sivrona/InformationCenter/SupportServiceData/1.0.0.1#"));
}

TEST_F(FeedbackInformationCenterConfigTest, MissingSettingsAreLoggedAndSendNothing) {
    DeskServer server;
    struct Case {
        const char* name;
        void (*spoil)(FeedbackInformationCenterConfig&, const DeskServer&);
    } cases[] = {
        {"no template",
         [](auto& c, const DeskServer& s) {
             c.SetHosts(s.base(), "http://ns");
             c.SetHtmlFormat(nullptr);
         }},
        {"no endpoint", [](auto& c, const DeskServer&) { c.SetHosts("", "http://ns"); }},
        {"no namespace", [](auto& c, const DeskServer& s) { c.SetHosts(s.base(), ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh config for each case keeps one case's spoiled setting out of the next.
        FeedbackInformationCenterConfig broken;
        broken.SetHtmlFormat(&html);
        c.spoil(broken, server);
        Runtime::LogCapture log;
        auto sent = broken.Send(Args("x"));
        // No frame is run here: the task must already be complete when Send returns.
        ASSERT_TRUE(sent.IsCompleted());
        EXPECT_FALSE(sent.GetResult());
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    }
    EXPECT_EQ(server.captured().requests, 0);
}

} // namespace
