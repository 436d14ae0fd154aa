#pragma once

#include "platform/net/DownloadHandler.h"
#include "platform/runtime/StaticEvent.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace Halvo::Download {

// Appends every received chunk to a file, opened at the first chunk and kept open until the content is complete
// or the handler goes. Each chunk goes straight to the file, unbuffered, so whatever arrived is on disk when the
// request stops and a later request can resume from the file's length. Runs on the network worker, like every
// download handler: `bytesLoaded` is raised there, once per chunk written, with the chunk's length.
class HalvoDownloadHandler final : public Engine::Net::DownloadHandlerScript {
public:
    HalvoDownloadHandler(std::filesystem::path filePath, std::size_t bufferCapacity);
    ~HalvoDownloadHandler() override;

    // Refuses (false) an empty chunk, and a chunk it cannot write: the request then ends with a network error
    // and the failure is logged once.
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
    // Closes the file.
    void CompleteContent() override;

    const std::filesystem::path& filePath() const { return _filePath; }

    Runtime::StaticEvent<std::int64_t> bytesLoaded;

private:
    void Close();

    std::filesystem::path _filePath;
    int _file = -1;
};

} // namespace Halvo::Download
