#pragma once

#include "platform/runtime/Log.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace AppTesting {

// The game's start as the binary runs it, headless, on the sample content and the packages the build packs, in a
// fresh data folder with no network: every type the game registers and its layer matrix.
class GameBoot : public testing::Test {
protected:
    GameBoot();
    ~GameBoot() override;

    // Starts at the intro; the scene the start-up ends in. Each frame moves the game clock with real time.
    std::string Boot();
    // A new run of the game: nothing of the last one's content stays loaded (its tables still point into its saved
    // state); the saved state and preferences stay.
    void NewRun();
    // A returning player on the map: a first run into the first story mission, the missions marked finished and
    // saved, then a new run that boots to the map; the log is cleared. Check with ASSERT_NO_FATAL_FAILURE.
    void BootToMapAfter(const std::vector<std::string>& finishedMissions);
    // Every warning, error and exception logged so far, one a line.
    std::string Errors() const;
    // Frames of the running game, with work on the network worker, until `done`.
    bool PlayUntil(const std::function<bool()>& done);

    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
};

bool IsStartUpScene(const std::string& path);
// Closes the offers window while it is open, as a player does with the offer the map opens by itself at the start
// of a visit; the start steps after it wait until then.
void CloseOffersWindow();
// The errors and exceptions in `log`.
std::size_t GameErrors(const Runtime::LogCapture& log);
// The active scene once the loading window's switch has ended, else empty.
std::string ActiveScene();

} // namespace AppTesting
