/*
 * Builds XML through Writer and compares the exact output, then checks escaping, replacement of
 * characters XML forbids, Base64 content and the exceptions for misuse. A Writer gives out one
 * root handle, child handles come from it, and ToString yields the whole document. The escaping
 * test also feeds the output back through Document, so writer and parser have to agree on what the
 * data was.
 */
#include "platform/xml/Writer.h"

#include "platform/xml/Document.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine::Xml;

namespace {

constexpr std::string_view ServiceNamespace =
    "https://support.example.test/Sivrona/InformationCenter/SupportServiceData/1.0.0.1";

// The variable parts of one request. The data member holds raw bytes, which the envelope carries
// as Base64 together with their unencoded count.
struct Comment {
    std::string subject;
    std::string html;
    std::string mail;
    std::string fileName;
    std::string fileId;
    Runtime::Bytes data;
    std::string extension;
};

// The support desk's "addComments" request, written the way its sender will write it.
std::string AddCommentsEnvelope(const Comment& comment) {
    // The handles returned by Root and Element stay usable after a child is added. That is how
    // file takes more children after Data, and request takes two more after Files. Children appear
    // in call order, so moving a call changes the document.
    Writer writer;
    auto envelope = writer.Root("soap:Envelope");
    envelope.DeclareNamespace("soap", SoapEnvelopeNamespace)
        .DeclareNamespace("xsi", SchemaInstanceNamespace)
        .DeclareNamespace("xsd", SchemaNamespace);
    auto request = envelope.Element("soap:Body").Element("addComments");
    // An empty prefix writes a plain xmlns attribute. addComments and its unprefixed descendants
    // therefore belong to the service namespace, while the soap elements around them keep their
    // own.
    request.DeclareNamespace("", ServiceNamespace)
        .TextElement("UserID", "")
        .TextElement("IncidentID", "")
        .TextElement("Name", comment.subject)
        .TextElement("HTMLText", comment.html)
        .TextElement("CreateIncident", "true");
    auto file = request.Element("Files");
    file.TextElement("Name", comment.fileName).TextElement("Id", comment.fileId);
    file.Element("Data").Base64(comment.data);
    file.TextElement("Extension", comment.extension);
    // The size counts the raw bytes, not the encoded text: five bytes of data give 5 here,
    // although their Base64 form is eight characters long.
    file.Element("Size").Attribute("xsi:type", "xsd:int").Text(std::to_string(comment.data.size()));
    request.TextElement("ApplicationCode", "0").TextElement("UserEmail", comment.mail);
    return writer.ToString();
}

} // namespace

TEST(XmlWriter, WritesTheAddCommentsEnvelopeExactly) {
    // The values mix Cyrillic, quotes, markup characters, a bare carriage return and a byte that
    // is not valid UTF-8, so one envelope exercises plain text, escaping and binary data together.
    const Comment comment{
        .subject = "[Halvo] Игра \"зависает\" & <падает>",
        .html = "<html><title>Halvo</title>line one\r<p/>line two</html>",
        .mail = "player@example.test",
        .fileName = "2024.02.01.09-05-03",
        .fileId = "0f8fad5b-d9cb-469f-a165-70867728950e",
        .data = {'d', 'u', 'm', 'p', 0xFF},
        .extension = ".dump",
    };
    // The layout is part of the check: two spaces per level, empty elements as "<UserID />", and
    // no line break after the last tag. The carriage return in the HTML text is expected
    // unescaped. The data encodes in two groups, "dum" to ZHVt and "p" plus 0xFF to cP8=.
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
        "      <Name>[Halvo] Игра \"зависает\" &amp; &lt;падает&gt;</Name>\n"
        "      <HTMLText>&lt;html&gt;&lt;title&gt;Halvo&lt;/title&gt;line one\r&lt;p/&gt;line "
        "two&lt;/html&gt;</HTMLText>\n"
        "      <CreateIncident>true</CreateIncident>\n"
        "      <Files>\n"
        "        <Name>2024.02.01.09-05-03</Name>\n"
        "        <Id>0f8fad5b-d9cb-469f-a165-70867728950e</Id>\n"
        "        <Data>ZHVtcP8=</Data>\n"
        "        <Extension>.dump</Extension>\n"
        "        <Size xsi:type=\"xsd:int\">5</Size>\n"
        "      </Files>\n"
        "      <ApplicationCode>0</ApplicationCode>\n"
        "      <UserEmail>player@example.test</UserEmail>\n"
        "    </addComments>\n"
        "  </soap:Body>\n"
        "</soap:Envelope>";
    EXPECT_EQ(AddCommentsEnvelope(comment), expected);
}

// One element with the value as attribute "a" and as text.
std::string WriteAsTextAndAttribute(std::string_view value) {
    // The attribute has to come before the text, since it belongs to the start tag. One value in
    // both places shows where the two escaping rules differ.
    Writer writer;
    writer.Root("x").Attribute("a", value).Text(value);
    return writer.ToString();
}

// Both arguments must already be escaped, as they are pasted in unchanged. The caller's table thus
// states the exact bytes expected.
std::string Expected(std::string_view asText, std::string_view asAttribute) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<x a=\"" + std::string(asAttribute) + "\">" +
           std::string(asText) + "</x>";
}

TEST(XmlWriter, EscapesTextAndAttributesAsData) {
    struct Case {
        std::string_view value;
        std::string_view asText;
        std::string_view asAttribute;
    };
    // Text escapes "<", "&" and ">" but leaves quotes alone, while an attribute escapes the double
    // quote and leaves ">" as it is. An input of "&amp;" becomes "&amp;amp;", because values are
    // treated as data and never as markup that is already escaped.
    const Case cases[] = {
        {"a<b", "a&lt;b", "a&lt;b"},
        {"fish & chips", "fish &amp; chips", "fish &amp; chips"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it's", "it's"},
        {"]]>", "]]&gt;", "]]>"},
        {"Привет, мир", "Привет, мир", "Привет, мир"},
        {"</x><injected/>", "&lt;/x&gt;&lt;injected/&gt;", "&lt;/x>&lt;injected/>"},
    };
    for (const auto& c : cases) {
        const std::string written = WriteAsTextAndAttribute(c.value);
        EXPECT_EQ(written, Expected(c.asText, c.asAttribute)) << c.value;

        // And the text reads back as it was.
        const auto parsed = Document::Parse(written);
        ASSERT_TRUE(parsed.Ok()) << parsed.message();
        EXPECT_EQ(Text(parsed.value()->Root()), c.value);
        // The attribute has to survive the round trip as well. The injected closing tag in the
        // last case comes back as plain characters, not as an element.
        EXPECT_EQ(std::string_view(parsed.value()->Root().attribute("a").value()), c.value);
    }
}

TEST(XmlWriter, ReplacesIllFormedUtf8InData) {
    Writer writer;
    // The single byte 0xFF can't occur in UTF-8. It becomes one U+FFFD, the bytes EF BF BD, and
    // the valid characters on both sides stay.
    writer.Root("x").Text("ok\xFFok");
    EXPECT_EQ(writer.ToString(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<x>ok\xEF\xBF\xBDok</x>");
}

TEST(XmlWriter, ReplacesCharactersXmlDoesNotAllowInData) {
    using namespace std::string_literals;
    // The value is a std::string, not a view of a literal, so that "a\0b"s keeps its zero byte and
    // all three characters reach the writer.
    struct Case {
        std::string value;
        std::string_view asText;
        std::string_view asAttribute;
    };
    // The expected strings are split before "b" because a hex escape takes as many hex digits as
    // follow, and "b" is one. Each forbidden character gives its own replacement, so two control
    // characters give two. Tab and line feed become references in attributes, since a parser would
    // otherwise turn them into spaces.
    const Case cases[] = {
        {"a\vb",
         "a\xEF\xBF\xBD"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\x1B[0m", "\xEF\xBF\xBD[0m", "\xEF\xBF\xBD[0m"},
        {"a\0b"s,
         "a\xEF\xBF\xBD"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\x01\x1F", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xEF\xBF\xBE|\xEF\xBF\xBF", "\xEF\xBF\xBD|\xEF\xBF\xBD", "\xEF\xBF\xBD|\xEF\xBF\xBD"},
        // Allowed: tab and line feed, and the last characters before and after the noncharacters.
        {"\t\n", "\t\n", "&#09;&#10;"},
        {"\xEF\xBF\xBD\xF0\x90\x80\x80", "\xEF\xBF\xBD\xF0\x90\x80\x80", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteAsTextAndAttribute(c.value), Expected(c.asText, c.asAttribute)) << c.value;
}

TEST(XmlWriter, WritesBase64Content) {
    struct Case {
        Runtime::Bytes bytes;
        std::string_view element;
    };
    // No bytes give an empty element, one byte gives two padding signs, and three bytes fill a
    // group exactly. The last case, 00 FB FF, splits into the six-bit values 0, 15, 47 and 63,
    // which are A, P, v and "/", so it also covers a character from the end of the alphabet.
    const Case cases[] = {
        {{}, "<Data />"},
        {{'f'}, "<Data>Zg==</Data>"},
        {{0x00, 0xFB, 0xFF}, "<Data>APv/</Data>"},
    };
    for (const auto& c : cases) {
        Writer writer;
        writer.Root("Data").Base64(c.bytes);
        EXPECT_EQ(writer.ToString(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + std::string(c.element));
    }
}

TEST(XmlWriter, RejectsProgrammingErrors) {
    Writer writer;
    // Without a root there is no document to return, so ToString throws instead of giving an empty
    // string.
    EXPECT_THROW((void)writer.ToString(), std::logic_error);
    auto root = writer.Root("root");
    EXPECT_THROW(writer.Root("second"), std::logic_error);
    // A name may have one colon with something on both sides, and may not be empty, start with a
    // digit, or hold a space or markup. Element and Attribute apply the same rule.
    for (std::string_view bad : {"", "1st", "a b", "a:b:c", ":a", "a:", "<a>"}) {
        EXPECT_THROW(root.Element(bad), std::invalid_argument) << bad;
        EXPECT_THROW(root.Attribute(bad, "v"), std::invalid_argument) << bad;
    }
    EXPECT_THROW(root.DeclareNamespace("a:b", "urn:x"), std::invalid_argument);
    // The root is still usable after the refused calls above. Repeating an attribute throws, as
    // XML allows a name just once per element, and the first value is not silently replaced.
    root.Attribute("id", "1");
    EXPECT_THROW(root.Attribute("id", "2"), std::invalid_argument);
}
