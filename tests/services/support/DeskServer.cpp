/*
 * Runs a test HTTP server that checks a request body as XML before answering, and hands the newest
 * request back to the test. One handler on a wildcard route parses the body, walks the parsed tree
 * for characters XML forbids, then picks the fault or the configured reply. The record of requests
 * lives in the server, so captured() can read it at any time after the calls.
 */
#include "DeskServer.h"

#include <pugixml.hpp>

#include <string_view>

namespace SupportTest {

namespace {

const char* const NotWellFormedFault =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body><soap:Fault><faultcode>soap:Client</faultcode><faultstring>the request is not well-formed XML"
    "</faultstring></soap:Fault></soap:Body></soap:Envelope>";

// XML 1.0's Char production.
bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Decodes UTF-8 on its own, so that the check does not share code with the writer it checks.
bool HoldsOnlyXmlChars(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 means 2, 0xE2 means 3. A continuation byte in this
        // place (0x80 to 0xBF) gives 0 and is refused below, so i never stands still.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // Also refuses a sequence cut off by the end of the text, before the inner loop could read
        // past it.
        if (length == 0 || i + length > text.size())
            return false;
        // The shift leaves the lead byte's payload bits: 0x7F >> 2 is 0x1F, so 0xC3 0xA9 starts as
        // 3 and becomes (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!IsXmlChar(c))
            return false;
        i += length;
    }
    return true;
}

// pugixml checks the markup but not the characters, also not those written as references; its decoded names and
// values show both.
bool OnlyXmlChars(const pugi::xml_node& node) {
    // The walk starts at the document node, whose name and value are empty strings; an empty text
    // passes.
    if (!HoldsOnlyXmlChars(node.name()) || !HoldsOnlyXmlChars(node.value()))
        return false;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (!HoldsOnlyXmlChars(attribute.name()) || !HoldsOnlyXmlChars(attribute.value()))
            return false;
    }
    for (const pugi::xml_node& child : node.children()) {
        if (!OnlyXmlChars(child))
            return false;
    }
    return true;
}

bool IsWellFormed(const std::string& body) {
    pugi::xml_document document;
    // parse_declaration keeps the XML declaration in the tree, so that its attributes are checked
    // too. The fixed encoding stops pugixml from guessing one from the first bytes.
    const pugi::xml_parse_result parsed = document.load_buffer(
        body.data(), body.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    return parsed && document.document_element() && OnlyXmlChars(document);
}

} // namespace

DeskServer::DeskServer(Reply reply) {
    // The handler holds its own copy of reply, because it runs long after the constructor's
    // argument is gone.
    _server.Route("/*", [reply](const Halvo::Testing::HttpServer::Request& request) {
        const std::string contentType = "text/xml; charset=utf-8";
        if (!IsWellFormed(request.body))
            return Halvo::Testing::HttpServer::Reply{
                .status = 500, .body = NotWellFormedFault, .contentType = contentType};
        return Halvo::Testing::HttpServer::Reply{
            .status = reply.status, .body = reply.body, .contentType = contentType};
    });
}

std::string DeskServer::base() const {
    return _server.Url("");
}

DeskServer::Captured DeskServer::captured() const {
    // The count and the last request come from one result, so they agree with each other.
    const auto requests = _server.requests();
    Captured captured;
    captured.requests = static_cast<int>(requests.size());
    // Without a request the count stays 0 and the strings stay empty; back() needs at least one
    // element.
    if (!requests.empty()) {
        const auto& last = requests.back();
        captured.path = last.path;
        captured.body = last.body;
        captured.contentType = last.Header("Content-Type");
        captured.soapAction = last.Header("SOAPAction");
    }
    return captured;
}

} // namespace SupportTest
