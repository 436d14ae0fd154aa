#pragma once

#include "platform/runtime/Bytes.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace Engine::Xml {

// Well-known namespaces of SOAP 1.1 requests.
inline constexpr std::string_view SoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view SchemaNamespace = "http://www.w3.org/2001/XMLSchema";

// The text with ill-formed UTF-8 and every character XML 1.0 does not allow (the C0 controls other than tab, line
// feed and carriage return, U+FFFE and U+FFFF) replaced by U+FFFD, so that any input can go into a document.
std::string WellFormedText(std::string_view text);

// A handle on one element of a Writer's document; valid while the Writer lives.
// Names are program text ("Body", "soap:Body"): an empty or malformed name, or an attribute written twice on one
// element, throws std::invalid_argument. Prefixes are written as given; declaring them is the caller's job.
// Texts and attribute values are data: they are always escaped, and what WellFormedText replaces becomes U+FFFD.
class ElementWriter {
public:
    // Appends a child element and returns it.
    ElementWriter Element(std::string_view qualifiedName);
    // Appends a child holding only the text ("<Name />" when the text is empty); returns this element, so that
    // sibling fields chain.
    ElementWriter& TextElement(std::string_view qualifiedName, std::string_view text);

    // xmlns:prefix="uri", or xmlns="uri" with an empty prefix.
    ElementWriter& DeclareNamespace(std::string_view prefix, std::string_view uri);
    ElementWriter& Attribute(std::string_view qualifiedName, std::string_view value);
    // Appends text; empty text adds nothing.
    ElementWriter& Text(std::string_view text);
    // Appends the bytes as Base64 text (standard alphabet, padded, no line breaks).
    ElementWriter& Base64(const Runtime::Bytes& bytes);

private:
    friend class Writer;
    explicit ElementWriter(pugi::xml_node node)
        : _node(node) {}

    pugi::xml_node _node;
};

// Builds one XML document and writes it as the managed runtime's serializer does into a UTF-8 string writer:
// the declaration <?xml version="1.0" encoding="utf-8"?>, then one element per line indented by two spaces per
// level, "\n" line breaks, elements holding only text on one line, empty elements as "<Name />", and no line break
// after the root's end tag. Text escapes &, < and >; attribute values also escape ". (Tabs and line breaks
// inside attribute values are written as decimal character references.)
class Writer {
public:
    Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The document element; a second call throws std::logic_error.
    ElementWriter Root(std::string_view qualifiedName);

    // Throws std::logic_error when there is no root yet.
    std::string ToString() const;

private:
    pugi::xml_document _document;
};

} // namespace Engine::Xml
