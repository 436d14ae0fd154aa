#pragma once

#include "platform/runtime/TimeSpan.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Metagame::Offers {

// A text of the current language made when shown: a localisation term's translation, or a plain format, whose
// {0}, {1}… items take the arguments. An argument is a time span, written by its item's pattern ("{0:hh\:mm}"),
// or another such text.
class LocFormatText {
public:
    using Argument = std::variant<Runtime::TimeSpan, std::shared_ptr<const LocFormatText>>;

    LocFormatText() = default;
    static LocFormatText Term(std::string term, std::vector<Argument> arguments = {});
    static LocFormatText Plain(std::string format, std::vector<Argument> arguments = {});

    // Empty for a plain format.
    const std::string& term() const { return _term; }
    // Empty for a term.
    const std::string& format() const { return _format; }
    const std::vector<Argument>& arguments() const { return _arguments; }

    // The translation (or format) with its arguments in; one that does not fit them is logged and shown as it
    // stands. An empty term and format give the empty text.
    std::string Resolve() const;

private:
    std::string _term;
    std::string _format;
    std::vector<Argument> _arguments;
};

} // namespace Metagame::Offers
