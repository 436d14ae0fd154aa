#include "services/support/AddCommentsRequestRunner.h"
#include "services/support/InformationCenterService.h"

#include "DeskServer.h"

#include "SupportTestSupport.h"

#include "platform/net/NetworkWorker.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Document.h"
#include "tests/common/HttpServer.h"
#include "tests/common/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

using Halvo::Support::AddCommentsRequestRunner;
using Halvo::Support::InformationCenterFileInfo;
using Halvo::Support::InformationCenterService;
using SupportTest::DeskServer;
using testing::HasSubstr;
using testing::Not;

namespace {

const char* const NamespaceBase = "http://www.example.org";
const char* const ServiceNamespace = "http://www.example.org/Sivrona/InformationCenter/SupportServiceData/1.0.0.1";

class AddCommentsRequestRunnerTest : public testing::Test {
protected:
    void TearDown() override { Engine::Net::NetworkWorker::Instance().Shutdown(); }

    static InformationCenterFileInfo Dump() {
        return InformationCenterFileInfo::FromFileName("2024.02.01.09-05-03.dump", {0x00, 0x01, 0x02, 0xFF});
    }

    static bool Run(const DeskServer& server, const std::string& mail = "player@example.net",
                    const std::string& subject = "[Halvo] Crash <again> & again",
                    const std::string& html = "<p>hi</p>") {
        const InformationCenterService service({server.base(), NamespaceBase});
        Engine::Task<bool> sent = service.AddCommentsAsync(mail, subject, html, Dump());
        EXPECT_TRUE(SupportTest::Finish(sent));
        return sent.IsCompletedSuccessfully() && sent.GetResult();
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(AddCommentsRequestRunnerTest, PostsTheExactEnvelopeWithItsHeaders) {
    DeskServer server;
    ASSERT_TRUE(Run(server));

    const DeskServer::Captured request = server.captured();
    EXPECT_EQ(request.path, "/usp_global/ws_mob/InformationCenterIntegration_1_0_0_1.quarnelws");
    EXPECT_EQ(request.contentType, "text/xml; charset=utf-8");
    EXPECT_EQ(request.soapAction,
              std::string("\"") + ServiceNamespace + "#InformationCenterIntegration_1_0_0_1:addComments\"");

    const std::regex guid("<Id>([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})</Id>");
    EXPECT_TRUE(std::regex_search(request.body, guid)) << request.body;
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <soap:Body>\n"
        "    <addComments xmlns=\"" +
        std::string(ServiceNamespace) +
        "\">\n"
        "      <UserID />\n"
        "      <IncidentID />\n"
        "      <Name>[Halvo] Crash &lt;again&gt; &amp; again</Name>\n"
        "      <HTMLText>&lt;p&gt;hi&lt;/p&gt;</HTMLText>\n"
        "      <CreateIncident>true</CreateIncident>\n"
        "      <Files>\n"
        "        <Name>2024.02.01.09-05-03</Name>\n"
        "        <Id>ID</Id>\n"
        "        <Data>AAEC/w==</Data>\n"
        "        <Extension>.dump</Extension>\n"
        "        <Size xsi:type=\"xsd:int\">4</Size>\n"
        "      </Files>\n"
        "      <ApplicationCode>0</ApplicationCode>\n"
        "      <UserEmail>player@example.net</UserEmail>\n"
        "    </addComments>\n"
        "  </soap:Body>\n"
        "</soap:Envelope>";
    EXPECT_EQ(std::regex_replace(request.body, guid, "<Id>ID</Id>"), expected);
}

TEST_F(AddCommentsRequestRunnerTest, AttachmentTravelsWhole) {
    Runtime::Bytes dump(3000);
    for (std::size_t i = 0; i < dump.size(); ++i)
        dump[i] = static_cast<std::uint8_t>(i * 7);
    DeskServer server;
    const InformationCenterService service({server.base(), NamespaceBase});
    auto sent = service.AddCommentsAsync("a@b", "s", "h", InformationCenterFileInfo::FromFileName("x.dump", dump));
    ASSERT_TRUE(SupportTest::Finish(sent));

    const std::string body = server.captured().body;
    std::smatch data;
    ASSERT_TRUE(std::regex_search(body, data, std::regex("<Data>([^<]*)</Data>")));
    EXPECT_EQ(Runtime::Base64::Decode(data[1].str()), dump);
    EXPECT_THAT(body, HasSubstr("<Size xsi:type=\"xsd:int\">3000</Size>"));
}

TEST_F(AddCommentsRequestRunnerTest, OnlyAnAcceptingReplyIsSuccess) {
    const std::string fault = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                              "envelope/\"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>"
                              "mustUnderstand=true was not understood</faultstring></soap:Fault></soap:Body>"
                              "</soap:Envelope>";
    const auto response = [](const std::string& inside) {
        return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
               "<soap:Header/><soap:Body><addCommentsResponse xmlns=\"urn:desk\">" +
               inside + "</addCommentsResponse></soap:Body></soap:Envelope>";
    };
    struct Case {
        const char* name;
        DeskServer::Reply reply;
        bool success;
    } cases[] = {
        {"the desk's acceptance", {200, DeskServer::Accepted}, true},
        {"a result with white space around it", {200, response("<return>\n  true\n</return>")}, true},
        {"a result refusing", {200, response("<return>false</return>")}, false},
        {"a result merely mentioning true", {200, response("<return>not true</return>")}, false},
        {"two results", {200, response("<return>true</return><return>false</return>")}, false},
        {"no result", {200, response("")}, false},
        {"plain true is no reply", {200, "true"}, false},
        {"XML merely containing true", {200, "<r>true, stored</r>"}, false},
        {"case matters", {200, response("<return>TRUE</return>")}, false},
        {"fault mentioning true", {200, fault}, false},
        {"fault as HTTP 500", {500, fault}, false},
        {"HTTP 500 accepting", {500, DeskServer::Accepted}, false},
        {"HTTP 304 is not 2xx", {304, DeskServer::Accepted}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeskServer server(c.reply);
        EXPECT_EQ(Run(server), c.success);
        EXPECT_EQ(server.captured().requests, 1);
    }
}

TEST_F(AddCommentsRequestRunnerTest, ControlCharactersReachTheDeskAsWellFormedXml) {
    std::string typed;
    std::string expected;
    for (char c = 0; c < 0x20; ++c) {
        typed += std::string("<") + c + ">";
        // Only tab and line feed survive; a carriage return is a line end to any XML reader.
        expected += "<" + (c == '\t' || c == '\n' ? std::string(1, c) : c == '\r' ? "\n" : "\xEF\xBF\xBD") + ">";
    }
    typed += "\x1B[31mred\x1B[0m\v";
    expected += "\xEF\xBF\xBD[31mred\xEF\xBF\xBD[0m\xEF\xBF\xBD";

    DeskServer server;
    ASSERT_TRUE(Run(server, "player@example.net", typed, typed)) << "the desk refused the request";
    const auto parsed = Engine::Xml::Document::Parse(server.captured().body);
    ASSERT_TRUE(parsed.Ok()) << parsed.message();
    EXPECT_EQ(Engine::Xml::Text(parsed.value()->FindElement("Name")), expected);
    EXPECT_EQ(Engine::Xml::Text(parsed.value()->FindElement("HTMLText")), expected);
}

TEST_F(AddCommentsRequestRunnerTest, DeskStandInFaultsWhatIsNotWellFormedXml) {
    struct Case {
        const char* name;
        std::string body;
        long status;
    } cases[] = {
        {"well-formed", "<?xml version=\"1.0\"?><a b=\"&#9;\">ok\t\r\n</a>", 200},
        {"control character as a reference", "<a>&#11;</a>", 500},
        {"control character in an attribute", "<a b=\"&#x1B;\" />", 500},
        {"raw escape character", "<a>\x1B[0m</a>", 500},
        {"noncharacter", "<a>\xEF\xBF\xBF</a>", 500},
        {"unclosed element", "<a><b></a>", 500},
        {"not XML", "true", 500},
    };
    DeskServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Engine::Net::WebRequest::Post(server.base() + "/desk", c.body, "text/xml; charset=utf-8");
        request->SendWebRequest();
        ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return request->isDone(); }, Halvo::Testing::ForWorker()));
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(AddCommentsRequestRunner::IsAccepted(request->text()), c.status == 200);
    }
}

TEST_F(AddCommentsRequestRunnerTest, ADeskThatDoesNotAnswerInTimeIsAFailure) {
    Halvo::Testing::HttpServer silent;
    silent.Route("/*", Halvo::Testing::HttpServer::Reply{.body = DeskServer::Accepted, .holdAfter = 0});
    Runtime::LogCapture log;
    const InformationCenterService service({silent.Url(""), NamespaceBase, 1});
    auto sent = service.AddCommentsAsync("a@b", "s", "h", Dump());
    ASSERT_TRUE(SupportTest::Finish(sent));
    EXPECT_FALSE(sent.GetResult());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "addComments failed"));
    EXPECT_EQ(silent.Hits(std::string(Halvo::Support::ServiceConstants::EndpointPath)), 1);
}

TEST_F(AddCommentsRequestRunnerTest, NoDeskIsAFailure) {
    const Halvo::Testing::ClosedPort closed;
    const std::string base = closed.Url("");
    Runtime::LogCapture log;
    const InformationCenterService service({base, NamespaceBase});
    auto sent = service.AddCommentsAsync("a@b", "s", "h", InformationCenterFileInfo{});
    ASSERT_TRUE(SupportTest::Finish(sent));
    EXPECT_FALSE(sent.GetResult());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "addComments failed"));
}

TEST_F(AddCommentsRequestRunnerTest, NeitherRequestNorReplyReachTheLog) {
    const std::string reply = "<r>true, stored for ticket 4711</r>";
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        DeskServer server({status, reply});
        Runtime::LogCapture log;
        Run(server, "player@example.net", "[Halvo] my secret message", "<p>my secret message</p>");
        ASSERT_FALSE(log.Messages().empty());
        for (const std::string& message : log.Messages()) {
            EXPECT_THAT(message, Not(HasSubstr("player@example.net")));
            EXPECT_THAT(message, Not(HasSubstr("secret")));
            EXPECT_THAT(message, Not(HasSubstr("AAEC/w==")));
            EXPECT_THAT(message, Not(HasSubstr("Envelope")));
            EXPECT_THAT(message, Not(HasSubstr("4711")));
        }
    }
}

TEST(InformationCenterFileInfoTest, SplitsTheExtensionOff) {
    struct Case {
        const char* fileName;
        const char* name;
        const char* ext;
    } cases[] = {
        {"2024.02.01.09-05-03.dump", "2024.02.01.09-05-03", ".dump"},
        {"report", "report", ""},
        {".dump", "", ".dump"},
    };
    for (const Case& c : cases) {
        const InformationCenterFileInfo info = InformationCenterFileInfo::FromFileName(c.fileName, {1, 2});
        EXPECT_EQ(info.name, c.name) << c.fileName;
        EXPECT_EQ(info.ext, c.ext) << c.fileName;
        EXPECT_EQ(info.bytes, (Runtime::Bytes{1, 2}));
    }
}

} // namespace
