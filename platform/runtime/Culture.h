#pragma once

#include <string>

namespace Runtime {

// The number culture every text is written and read in. The game runs one fixed culture: set it once at start-up,
// before other threads format or parse (Current() hands out a reference, not a copy). Tests switch it with Scope.
struct Culture {
    std::string decimalMark = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";

    // '.' decimal mark, ',' groups of three, '-' and '%'.
    static Culture Invariant() { return {}; }
    static const Culture& Current();
    static void Set(Culture culture);

    class Scope;
};

// Makes a culture current for its lifetime, then restores the previous one.
class Culture::Scope {
public:
    explicit Scope(Culture culture);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Culture _previous;
};

} // namespace Runtime
