// Start-up: the game launched as scripts/run launches it (from the repository root), from the process start until
// it has loaded its start scene and quit, beside BM_SpawnTrue, launching a program that does nothing. The difference
// is the game's own start-up.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs the program to its end with its output discarded; false when it could not start or failed.
bool Run(const char* program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_GameStartup(benchmark::State& state) {
    if (::chdir(HALVO_SOURCE_DIR) != 0) {
        state.SkipWithError("cannot enter the repository root");
        return;
    }
    for (auto _ : state)
        if (!Run(HALVO_GAME))
            state.SkipWithError("the game did not start and quit cleanly");
}

void BM_SpawnTrue(benchmark::State& state) {
    for (auto _ : state)
        if (!Run("/bin/true"))
            state.SkipWithError("/bin/true failed");
}

} // namespace

BENCHMARK(BM_GameStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMillisecond)->UseRealTime();
