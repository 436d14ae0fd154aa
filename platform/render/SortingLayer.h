#pragma once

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

} // namespace Engine::Render
