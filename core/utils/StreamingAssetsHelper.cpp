#include "core/utils/StreamingAssetsHelper.h"

#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"

#include <memory>
#include <stdexcept>

namespace Halvo::Core::StreamingAssetsHelper {
namespace {

Runtime::Bytes ToBytes(const std::string& raw) {
    return Runtime::Bytes(raw.begin(), raw.end());
}

std::string TextOf(Runtime::Bytes bytes) {
    return Runtime::Utf8::GetString(bytes);
}

Runtime::Bytes BytesOf(Runtime::Bytes bytes) {
    return bytes;
}

// Every load ends here: a failure is logged once and gives nothing, the bytes are turned into the value.
template <class Value, Value (*FromBytes)(Runtime::Bytes)>
void Finish(Runtime::Result<Runtime::Bytes> read, const std::function<void(std::optional<Value>)>& onLoaded) {
    if (!read.Ok()) {
        Runtime::Log::Error(read.message());
        onLoaded(std::nullopt);
        return;
    }
    onLoaded(FromBytes(std::move(read).value()));
}

// Both loaders read bytes the same way and differ only in how they turn them into their value.
template <class Value, Value (*FromBytes)(Runtime::Bytes)>
void Load(const std::string& path, std::function<void(std::optional<Value>)> onLoaded) {
    if (!onLoaded)
        throw std::invalid_argument("StreamingAssetsHelper: the callback is empty; pass a callable");

    if (path.find("://") == std::string::npos) {
        auto raw = Runtime::AtomicFile::ReadAll(path);
        if (!raw) {
            Finish<Value, FromBytes>({Runtime::Failure::Failed, "StreamingAssetsHelper: cannot read " + path},
                                     onLoaded);
            return;
        }
        Finish<Value, FromBytes>(ToBytes(*raw), onLoaded);
        return;
    }

    // The request owns its callback, and the callback keeps the request until it has run; the request is
    // released (and so disposed) from inside it, which WebRequest allows.
    auto holder = std::make_shared<std::unique_ptr<Engine::Net::WebRequest>>(Engine::Net::WebRequest::Get(path));
    (*holder)->SendWebRequest([holder, onLoaded = std::move(onLoaded)](Engine::Net::WebRequest& request) {
        Runtime::Result<Runtime::Bytes> read;
        // An error status is a failure too: its body is the server's error page, not the file.
        if (request.isNetworkError() || request.isHttpError())
            read = {Runtime::Failure::Failed,
                    "StreamingAssetsHelper: cannot load " + request.url() + ": " + request.error()};
        else
            read = request.data();
        auto finished = std::move(*holder); // disposed when this callback returns
        Finish<Value, FromBytes>(std::move(read), onLoaded);
    });
}

// The task forms are the callback forms completing a source.
template <class Value, Value (*FromBytes)(Runtime::Bytes)>
Engine::Task<std::optional<Value>> LoadAsTask(const std::string& path) {
    Engine::TaskCompletionSource<std::optional<Value>> source;
    Load<Value, FromBytes>(path, [source](std::optional<Value> result) { source.SetResult(std::move(result)); });
    return source.Task();
}

} // namespace

void LoadText(const std::string& path, TextCallback onLoaded) {
    Load<std::string, &TextOf>(path, std::move(onLoaded));
}

void LoadBytes(const std::string& path, BytesCallback onLoaded) {
    Load<Runtime::Bytes, &BytesOf>(path, std::move(onLoaded));
}

Engine::Task<std::optional<std::string>> LoadText(const std::string& path) {
    return LoadAsTask<std::string, &TextOf>(path);
}

Engine::Task<std::optional<Runtime::Bytes>> LoadBytes(const std::string& path) {
    return LoadAsTask<Runtime::Bytes, &BytesOf>(path);
}

} // namespace Halvo::Core::StreamingAssetsHelper
