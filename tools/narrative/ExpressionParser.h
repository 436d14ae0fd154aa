#pragma once

#include "platform/runtime/JsonFwd.h"
#include "tools/narrative/SourceCursor.h"

namespace Tools::Narrative::Detail {

// The expression at the cursor to postfix operations (see StoryProgram.h); throws SourceError on a broken one.
Runtime::Json ParseExpression(Cursor& cursor, const Declarations& declarations);

} // namespace Tools::Narrative::Detail
