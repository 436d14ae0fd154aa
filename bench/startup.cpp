// Start-up: the game launched as scripts/run launches it (from the repository root), from the process start until
// it has loaded its start scene and quit, beside BM_SpawnTrue, launching a program that does nothing. The difference
// is the game's own start-up.
//
// Each launch gets a fresh temporary data folder (HALVO_DATA_DIR), removed after it, so that a run neither reads nor
// leaves the player's own saves: every launch is a new player's first. A first launch plays the 21 s intro, so the
// game starts in the scene that follows it, pre-loading, and runs to the first story mission, where a new player is
// sent.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs the program to its end with its output discarded, with `extraEnv` added to the environment; false when it
// could not start or failed.
bool Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& entry : extraEnv)
        env.push_back(const_cast<char*>(entry.c_str()));
    for (char** entry = environ; *entry; ++entry)
        env.push_back(*entry);
    env.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A new empty folder under the system's temporary folder.
std::filesystem::path TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvo-bench-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void BM_GameStartup(benchmark::State& state) {
    if (::chdir(HALVO_SOURCE_DIR) != 0) {
        state.SkipWithError("cannot enter the repository root");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = TemporaryFolder();
        if (data.empty()) {
            state.SkipWithError("cannot make a temporary data folder");
            break;
        }
        state.ResumeTiming();
        const bool ran = Run({HALVO_GAME, "--headless", "--scene", "Scenes/Loading/Preloading"},
                             {"HALVO_DATA_DIR=" + data.string()});
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        state.ResumeTiming();
        if (!ran) {
            state.SkipWithError("the game did not start and quit cleanly");
            break;
        }
    }
}

void BM_SpawnTrue(benchmark::State& state) {
    for (auto _ : state)
        if (!Run({"/bin/true"}))
            state.SkipWithError("/bin/true failed");
}

} // namespace

BENCHMARK(BM_GameStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMillisecond)->UseRealTime();
