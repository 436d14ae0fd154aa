// story-compile <source> <compiled>: compiles a story script to the JSON the narrative runtime loads. A source that
// breaks the language writes "<source>:<line>: <what is wrong>" and writes no output.
#include "tools/narrative/StoryCompiler.h"

#include "platform/runtime/AtomicFile.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: story-compile <source> <compiled>\n";
        return 2;
    }
    const auto source = Runtime::AtomicFile::ReadAll(argv[1]);
    if (!source) {
        std::cerr << "story-compile: " << argv[1] << ": can't be read\n";
        return 1;
    }
    const auto compiled = Tools::Narrative::CompileStory(*source, argv[1]);
    if (!compiled.Ok()) {
        std::cerr << "story-compile: " << compiled.message() << "\n";
        return 1;
    }
    if (const auto written = Runtime::AtomicFile::WriteAll(argv[2], compiled.value()); !written.Ok()) {
        std::cerr << "story-compile: " << written.message() << "\n";
        return 1;
    }
    return 0;
}
