#pragma once

#include "platform/runtime/Result.h"

#include <string>
#include <string_view>

namespace Tools::Narrative {

// Invalid: the source breaks a rule of the language; the message is "<file>:<line>: <what is wrong>".
enum class CompileStatus { Ok, Invalid };

// A story script to the compiled JSON that Engine::Narrative::Story loads (one line of text, ending in a newline).
// The language, one statement a line (blank lines and lines starting with "//" are skipped):
//   VAR name = 0 | true | "text"          a global, anywhere in the file
//   EXTERNAL Name(a, b)                   a function the game binds, with its argument count
//   === knot ===                          starts a knot; the lines before the first knot are where the story starts
//   Text {expr} {cond: shown | else} #tag #tag -> knot
//                                         a line: text, inline values and conditions, tags, then a divert
//   * [Shown only on the choice] shown and played      a choice (+ offers it again when the flow returns);
//   * {cond} Shown and played [shown only] played      ** nests a choice in the one above; its content follows
//   - Text | - ~ statement                a gather: where the choices above of its depth join again
//   -> knot | -> END                      a divert
//   ~ name = expr | ~ Name(args)          an assignment or a call of an external function
//   { cond:  ...  - else:  ...  }         a block of lines played on a condition, on lines of their own
// Expressions over integers, true/false and "strings": + - * == != < > <= >= and or not, unary -, parentheses.
// A backslash takes the next character of a text as it stands ("\#", "\{").
Runtime::Result<std::string, CompileStatus> CompileStory(std::string_view source, const std::string& file);

} // namespace Tools::Narrative
