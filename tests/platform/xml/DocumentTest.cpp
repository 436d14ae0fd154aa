/*
 * Parses short XML strings with Document::Parse and checks lookup by local name, the text gathered
 * below a node, and the result given for malformed input. Parse returns a Result whose value
 * points to the Document, so each test keeps that result in scope while it reads nodes from it.
 */
#include "platform/xml/Document.h"

#include <gtest/gtest.h>

using namespace Engine::Xml;

TEST(XmlDocument, ReadsTheResultOfAReplyWhateverItsPrefixes) {
    const std::string_view reply = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                   "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
                                   "  <S:Body>\n"
                                   "    <ns2:addCommentsResponse xmlns:ns2=\"urn:support\">\n"
                                   "      <ns2:addCommentsResult>true</ns2:addCommentsResult>\n"
                                   "    </ns2:addCommentsResponse>\n"
                                   "  </S:Body>\n"
                                   "</S:Envelope>";
    const auto parsed = Document::Parse(reply);
    ASSERT_TRUE(parsed.Ok()) << parsed.message();
    EXPECT_EQ(LocalName(parsed.value()->Root()), "Envelope");
    EXPECT_EQ(parsed.value()->FindElement("Envelope"), parsed.value()->Root());

    // The lookup name carries no prefix, yet it finds ns2:addCommentsResult, because matching goes
    // by local name at any depth.
    const auto result = parsed.value()->FindElement("addCommentsResult");
    ASSERT_TRUE(result);
    EXPECT_EQ(Text(result), "true");
    // The outer element's text also takes in the line breaks and indentation around its child, so
    // this searches for "true" instead of comparing the whole text.
    EXPECT_NE(Text(parsed.value()->FindElement("addCommentsResponse")).find("true"), std::string::npos);
    EXPECT_FALSE(parsed.value()->FindElement("Fault"));
    EXPECT_EQ(Text(parsed.value()->FindElement("Fault")), "");
}

TEST(XmlDocument, FindsTheFirstMatchInDocumentOrderBelowANode) {
    const auto parsed = Document::Parse("<r><a><v>1</v></a><b><v>2</v><x:v>3</x:v></b></r>");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(Text(parsed.value()->FindElement("v")), "1");
    const auto b = parsed.value()->FindElement("b");
    EXPECT_EQ(Text(FindElement(b, "v")), "2");
    // Text joins the text of all descendants in document order, so "2" and "3" give "23". The
    // undeclared prefix x does not stop the parse.
    EXPECT_EQ(Text(b), "23");
}

TEST(XmlDocument, DecodesTextAsWritten) {
    const auto parsed = Document::Parse("<t>a &lt;b&gt; &amp; &quot;c&quot; &#x41;&#1071; <![CDATA[<raw>]]> Я</t>");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(Text(parsed.value()->Root()), "a <b> & \"c\" AЯ <raw> Я");

    const auto spaces = Document::Parse("<t>  </t>");
    ASSERT_TRUE(spaces.Ok());
    EXPECT_EQ(Text(spaces.value()->Root()), "  ");
}

TEST(XmlDocument, ReportsMalformedInputWithoutThrowing) {
    // The last entry passes its length, 3 + 1 + 4 = 8, because a view built from the bare literal
    // would end at the zero byte and test "<a>" again.
    const std::string_view malformed[] = {
        "",
        "   ",
        "not xml at all",
        "<a><b>x</a>",
        "<a>",
        "<a x=\"1></a>",
        "<a/><b/>",
        "<?xml version=\"1.0\"?>",
        std::string_view("<a>\0</a>", 8),
    };
    for (const auto text : malformed) {
        Runtime::Result<std::unique_ptr<Document>, ParseStatus> parsed;
        EXPECT_NO_THROW(parsed = Document::Parse(text));
        EXPECT_EQ(parsed.code(), ParseStatus::Malformed) << text;
        EXPECT_FALSE(parsed.message().empty()) << text;
        EXPECT_EQ(parsed.partial(), nullptr) << text;
    }
}
