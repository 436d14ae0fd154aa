/*
 * Parses XML with pugixml and reads it by local name, so that namespace prefixes do not matter.
 * Parse accepts only a text with a single root element; the find functions return nodes that point
 * into the Document and are valid only while it lives.
 */
#include "platform/xml/Document.h"

#include <string>

namespace Engine::Xml {

namespace {

std::size_t ElementCount(const pugi::xml_document& document) {
    std::size_t count = 0;
    for (auto child : document.children()) {
        if (child.type() == pugi::node_element)
            ++count;
    }
    return count;
}

// Iterative: a reply nested deeply enough must not exhaust the stack.
void AppendText(pugi::xml_node element, std::string& out) {
    pugi::xml_node node = element.first_child();
    while (node && node != element) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            out += node.value();
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs until a next sibling exists, but stops at the starting element so the walk does
        // not run on into what follows it.
        while (node != element && !node.next_sibling())
            node = node.parent();
        if (node != element)
            node = node.next_sibling();
    }
}

} // namespace

Runtime::Result<std::unique_ptr<Document>, ParseStatus> Document::Parse(std::string_view text) {
    auto document = std::make_unique<Document>();
    // Keeps a whitespace-only text when it is an element's only content, so such a value reads back as written.
    const auto parsed = document->_document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        return {ParseStatus::Malformed,
                std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset)};
    // pugixml itself reports a text without any element as an error, so only a surplus can be left
    // here.
    if (ElementCount(document->_document) != 1)
        return {ParseStatus::Malformed, "more than one root element"};
    return document;
}

pugi::xml_node Document::FindElement(std::string_view localName) const {
    return Engine::Xml::FindElement(Root(), localName);
}

// "soap:Body" gives "Body". The view points into the document's own storage.
std::string_view LocalName(pugi::xml_node element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Tests the starting node itself, since find_node looks only below it, then returns the first
// match depth first, or a null node.
pugi::xml_node FindElement(pugi::xml_node from, std::string_view localName) {
    if (!from)
        return {};
    if (from.type() == pugi::node_element && LocalName(from) == localName)
        return from;
    return from.find_node(
        [localName](pugi::xml_node node) { return node.type() == pugi::node_element && LocalName(node) == localName; });
}

std::string Text(pugi::xml_node element) {
    std::string out;
    if (element)
        AppendText(element, out);
    return out;
}

} // namespace Engine::Xml
