// Draws the placeholder art of a list into a folder: halvo_placeholders <list> <folder>.
#include "platform/window/PngCodec.h"
#include "tools/placeholders/PlaceholderArt.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvo_placeholders <list> <output folder>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "halvo_placeholders: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto specs = ReadPlaceholderList(text.str());
    if (!specs.Ok()) {
        std::fprintf(stderr, "halvo_placeholders: %s: %s\n", argv[1], specs.message().c_str());
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    int failed = 0;
    for (const PlaceholderSpec& spec : specs.value()) {
        const std::filesystem::path file = folder / (spec.name + ".png");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        auto written = Engine::Window::PngCodec::Write(DrawPlaceholder(spec), file);
        if (!written.Ok()) {
            std::fprintf(stderr, "halvo_placeholders: %s\n", written.message().c_str());
            ++failed;
        }
    }
    if (TTF_WasInit())
        TTF_Quit();
    return failed == 0 ? 0 : 1;
}
