#pragma once

// The folders of this checkout and its build, compiled once into the generated BuildPaths.cpp (tests/CMakeLists.txt)
// rather than passed to every test unit on its command line, where an absolute path would keep ccache from reusing
// the unit's result in a checkout in another folder.
namespace BuildPaths {

// The repository: content/, tables/, the tests' fixtures.
extern const char* const SourceDir;
// <build>/streaming: the packed content packages.
extern const char* const StreamingDir;
// <build>/placeholders: the placeholder art.
extern const char* const PlaceholderDir;

} // namespace BuildPaths
