/*
 * Replaces or loads a whole file through POSIX descriptors, so a reader of the target sees a
 * complete old or new version. A write passes through one fixed chain: create the folder, create a
 * temporary, write, sync, close, rename, then sync the folder. The first failing step stops the
 * chain, and its name and error number become the returned message. Reading is independent of that
 * chain and reports every failure as nullopt.
 */
#include "platform/runtime/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Runtime {
namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// Takes the error number as an argument because building the message could itself change errno.
Status<> Fail(std::string_view what, const std::filesystem::path& path, int error) {
    return {Failure::Failed, std::string(what) + " " + path.string() + ": " + ErrnoText(error)};
}

// The process id keeps apart the names of processes that share the generator's state (a fork), so that a
// temporary left behind by one killed mid-write never blocks the next.
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    // One generator per thread, so concurrent writers need no lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random()));
    // For "save.dat" the result is ".save.dat.tmp-", the process id, "-" and 16 hex digits, in the
    // target's own folder. Staying there matters because rename cannot cross file systems.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-";
    name += suffix;
    return target.parent_path() / name;
}

// Opens a new temporary file beside the target; retries the rare name collision.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = TemporaryName(target);
        // O_EXCL makes an existing name fail with EEXIST, so two writers never share a temporary.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // errno is still EEXIST here, and the caller reports it.
    return -1;
}

bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may accept only part of the bytes; the loop goes on with the remainder.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename durable. Some file systems refuse to sync a folder; the rename itself is already atomic.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Status<> AtomicFile::WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty())
        return {Failure::Failed, "cannot write " + path.string() + ": the path names no file"};
    // A bare "save.dat" becomes "./save.dat", so there is a folder to create and sync.
    std::filesystem::path target = path.parent_path().empty() ? std::filesystem::path(".") / path : path;
    std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return {Failure::Failed, "cannot create folder " + folder.string() + ": " + ec.message()};

    std::filesystem::path temporary;
    int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return Fail("cannot create a temporary file for", target, errno);

    const char* step = nullptr;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (!WriteFully(fd, bytes))
        step = "cannot write";
    else if (::fsync(fd) != 0)
        step = "cannot sync";
    // Saved before close can overwrite it; it has meaning only when step is set.
    int error = errno;
    if (::close(fd) != 0 && !step) {
        step = "cannot close";
        error = errno;
    }
    if (!step && std::rename(temporary.c_str(), target.c_str()) != 0) {
        step = "cannot replace";
        error = errno;
    }
    if (step) {
        ::unlink(temporary.c_str());
        return Fail(step, target, error);
    }
    SyncFolder(folder);
    return {};
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // Checks the descriptor already opened, so the test and the reads concern the same file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // The size is only a hint: the loop reads until end of file, even if the length has changed
    // since.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

} // namespace Runtime
