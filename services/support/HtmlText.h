#pragma once

#include <string>
#include <string_view>

namespace Halvo::Support::HtmlText {

// The text with &, <, >, " and ' written as character references, so it shows as typed inside HTML; characters
// an XML document may not hold become U+FFFD (Engine::Xml::WellFormedText), as the desk reads the HTML as XML text.
std::string Escape(std::string_view text);

// Every occurrence of `from` (not empty) replaced by `to`, left to right, without rescanning replacements.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace Halvo::Support::HtmlText
