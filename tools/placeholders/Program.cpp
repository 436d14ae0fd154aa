// Draws the placeholder art of a list into a folder, synthesises the placeholder sounds of a second list there and
// draws the frames of the placeholder videos of a third:
//   halvo_placeholders <art list> <folder> [<sound list> [<clip list>]]
#include "platform/audio/WavFile.h"
#include "platform/video/VideoClip.h"
#include "platform/window/PngCodec.h"
#include "tools/placeholders/PlaceholderArt.h"
#include "tools/placeholders/PlaceholderClip.h"
#include "tools/placeholders/PlaceholderSound.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// An empty file gives an empty string, which counts as read; nullopt means the file could not be
// opened, already reported here.
std::optional<std::string> ReadList(const char* list) {
    std::ifstream in(list);
    if (!in) {
        std::fprintf(stderr, "halvo_placeholders: cannot read %s\n", list);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole list is parsed before the first file is written, so a bad line yields no sounds at
// all. A file that can't be written is reported and the rest still go out; the result is then
// false.
bool WriteSounds(const char* list, const std::filesystem::path& folder) {
    const std::optional<std::string> text = ReadList(list);
    if (!text)
        return false;
    auto sounds = ReadPlaceholderSounds(*text);
    if (!sounds.Ok()) {
        std::fprintf(stderr, "halvo_placeholders: %s: %s\n", list, sounds.message().c_str());
        return false;
    }
    bool written = true;
    for (const PlaceholderSound& sound : sounds.value()) {
        const std::filesystem::path file = folder / (sound.name + ".wav");
        std::error_code error;
        // A name may contain folders: "ui/click" needs "ui" before "ui/click.wav" can be opened.
        // The error is not examined here, since a missing folder makes the stream fail and the
        // check after the write reports it.
        std::filesystem::create_directories(file.parent_path(), error);
        const Runtime::Bytes wav = Engine::Audio::EncodeWav(SynthesizeSound(sound), 1, PlaceholderSoundRate);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        if (!out) {
            std::fprintf(stderr, "halvo_placeholders: cannot write %s\n", file.string().c_str());
            written = false;
        }
    }
    return written;
}

// Handles failures as WriteSounds does: a bad list writes no frames, while a failed frame is
// reported and the remaining ones are still drawn.
bool WriteClips(const char* list, const std::filesystem::path& folder) {
    const std::optional<std::string> text = ReadList(list);
    if (!text)
        return false;
    auto clips = ReadPlaceholderClips(*text);
    if (!clips.Ok()) {
        std::fprintf(stderr, "halvo_placeholders: %s: %s\n", list, clips.message().c_str());
        return false;
    }
    bool written = true;
    for (const PlaceholderClip& clip : clips.value()) {
        std::error_code error;
        // Made once per clip, ahead of its frames. As with the sounds, a failure here shows up as
        // failed writes.
        std::filesystem::create_directories(folder / clip.name, error);
        for (int i = 0; i < clip.frames; ++i) {
            const auto file = folder / (Engine::Video::VideoClip::FrameName(clip.name, i) + ".png");
            auto frame = Engine::Window::PngCodec::Write(DrawClipFrame(clip, i), file);
            if (!frame.Ok()) {
                std::fprintf(stderr, "halvo_placeholders: %s\n", frame.message().c_str());
                written = false;
            }
        }
    }
    return written;
}

} // namespace

// Exits with 2 for wrong usage, 1 when anything failed and 0 otherwise. An unreadable or bad art
// list ends the run before anything is written; later failures are counted and the other outputs
// still produced. The clip and sound lists are read after the art is drawn, so an error in them
// leaves the images in place.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: halvo_placeholders <art list> <output folder> [<sound list> [<clip list>]]\n");
        return 2;
    }
    const std::optional<std::string> text = ReadList(argv[1]);
    if (!text)
        return 1;
    auto specs = ReadPlaceholderList(*text);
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
    // Clips come before the sounds, although their list is the later argument, because their
    // frames draw labels and need SDL_ttf still running.
    if (argc == 5 && !WriteClips(argv[4], folder))
        ++failed;
    // The label drawing starts SDL_ttf on demand, so it may never have run if no label was drawn.
    // Nothing after this point draws text.
    if (TTF_WasInit())
        TTF_Quit();
    // Runs even if the art or the clips failed, so one run reports the problems of all the lists.
    if (argc >= 4 && !WriteSounds(argv[3], folder))
        ++failed;
    return failed == 0 ? 0 : 1;
}
