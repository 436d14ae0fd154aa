#pragma once

#include <string>
#include <string_view>

namespace Halvo::Support::HtmlText {

// The text with &, <, >, " and ' written as character references, so it shows as typed inside HTML.
std::string Escape(std::string_view text);

// Every occurrence of `from` (not empty) replaced by `to`, left to right, without rescanning replacements.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace Halvo::Support::HtmlText
