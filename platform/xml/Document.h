#pragma once

#include "platform/runtime/Result.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Xml {

class Document;

// A malformed text's message says what went wrong and where.
enum class ParseStatus { Ok, Malformed };

// A parsed, read-only XML document. Prefixes are kept in element names as written; the helpers below match
// local names so that a reply reads the same whatever prefixes its server chose.
class Document {
public:
    // UTF-8 text in, never throws. Malformed: not well-formed as far as the parser checks (unclosed or
    // mismatched tags, bad attributes, no root or more than one). Parsing logs nothing: the caller reports.
    static Runtime::Result<std::unique_ptr<Document>, ParseStatus> Parse(std::string_view text);

    pugi::xml_node Root() const { return _document.document_element(); }
    // The first element in document order, the root included, with that local name; an empty node when none.
    pugi::xml_node FindElement(std::string_view localName) const;

private:
    pugi::xml_document _document;
};

// "Body" for "soap:Body" and for "Body".
std::string_view LocalName(pugi::xml_node element);
// The first element in document order among `from` and its descendants with that local name; empty when none.
pugi::xml_node FindElement(pugi::xml_node from, std::string_view localName);
// All text inside the element (its descendants' too, CDATA included), entities decoded; empty for an empty node.
std::string Text(pugi::xml_node element);

} // namespace Engine::Xml
