/*
 * Carries one progress report as a plain value: the constructor fills the fields, and after that
 * they are read through getters, printed or compared.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Halvo::Download {

// One report of a content update's progress: the file that changed and the totals over the download list.
class ProgressArgs {
public:
    // Four of the arguments share one type, so the compiler won't catch a swap: loaded comes
    // before length, and the current file's pair before the totals.
    ProgressArgs(std::string currentFile, std::int64_t currentBytesLoaded, std::int64_t currentBytesLength,
                 std::int64_t totalBytesLoaded, std::int64_t totalBytesLength)
        : _currentFile(std::move(currentFile))
        , _currentBytesLoaded(currentBytesLoaded)
        , _currentBytesLength(currentBytesLength)
        , _totalBytesLoaded(totalBytesLoaded)
        , _totalBytesLength(totalBytesLength) {}

    const std::string& currentFile() const { return _currentFile; }
    std::int64_t currentBytesLoaded() const { return _currentBytesLoaded; }
    std::int64_t currentBytesLength() const { return _currentBytesLength; }
    std::int64_t totalBytesLoaded() const { return _totalBytesLoaded; }
    std::int64_t totalBytesLength() const { return _totalBytesLength; }

    // "file : loaded / length".
    void Log() const;

    // Compares all five fields, so two reports are equal only when the file name and both pairs of
    // byte counts match.
    bool operator==(const ProgressArgs&) const = default;

private:
    std::string _currentFile;
    std::int64_t _currentBytesLoaded;
    std::int64_t _currentBytesLength;
    std::int64_t _totalBytesLoaded;
    std::int64_t _totalBytesLength;
};

} // namespace Halvo::Download
