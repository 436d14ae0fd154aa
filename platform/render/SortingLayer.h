#pragma once

#include "platform/runtime/JsonFwd.h"

#include <string>
#include <string_view>

namespace Engine::Render {

// The table of sorting layer names and ids. "Default" is id 0; any other name gets the next id the first
// time it is used, so authored names work without declaring them first. Main thread only.
class SortingLayer {
public:
    static int NameToID(std::string_view name);
    // The name of a known id, or "" for an id no name was given.
    static std::string IDToName(int id);
};

// A sorting layer held as its id. Files name it ("Default", "UI"), as ids depend on the order names were first used;
// any text reads (a new name gets the next id), an id without a name is written as "".
struct SortingLayerId {
    int value = 0;
};

bool ReadJsonValue(const Runtime::Json& in, SortingLayerId& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const SortingLayerId& value);

} // namespace Engine::Render
