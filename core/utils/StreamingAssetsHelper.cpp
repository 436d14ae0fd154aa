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

struct TextResult {
    static std::string FromBytes(const Runtime::Bytes& bytes) { return Runtime::Utf8::GetString(bytes); }
};

struct BytesResult {
    static Runtime::Bytes FromBytes(Runtime::Bytes bytes) { return bytes; }
};

// Both loaders read bytes the same way and differ only in how they turn them into the result.
template <class Result, class Value>
void Load(const std::string& path, std::function<void(std::optional<Value>)> onLoaded) {
    if (!onLoaded)
        throw std::invalid_argument("StreamingAssetsHelper: the callback is empty; pass a callable");

    if (path.find("://") == std::string::npos) {
        auto raw = Runtime::AtomicFile::ReadAll(path);
        if (!raw) {
            Runtime::Log::Error("StreamingAssetsHelper: cannot read " + path);
            onLoaded(std::nullopt);
            return;
        }
        onLoaded(Result::FromBytes(ToBytes(*raw)));
        return;
    }

    // The request owns its callback, and the callback keeps the request until it has run; the request is
    // released (and so disposed) from inside it, which WebRequest allows.
    auto holder = std::make_shared<std::unique_ptr<Engine::Net::WebRequest>>(Engine::Net::WebRequest::Get(path));
    (*holder)->SendWebRequest([holder, onLoaded = std::move(onLoaded)](Engine::Net::WebRequest& request) {
        std::optional<Value> result;
        // An error status is a failure too: its body is the server's error page, not the file.
        if (request.isNetworkError() || request.isHttpError())
            Runtime::Log::Error("StreamingAssetsHelper: cannot load " + request.url() + ": " + request.error());
        else
            result = Result::FromBytes(request.data());
        auto finished = std::move(*holder); // disposed when this callback returns
        onLoaded(std::move(result));
    });
}

// The task forms are the callback forms completing a source.
template <class Result, class Value> Engine::Task<std::optional<Value>> LoadAsTask(const std::string& path) {
    Engine::TaskCompletionSource<std::optional<Value>> source;
    Load<Result, Value>(path, [source](std::optional<Value> result) { source.SetResult(std::move(result)); });
    return source.Task();
}

} // namespace

void LoadText(const std::string& path, TextCallback onLoaded) {
    Load<TextResult, std::string>(path, std::move(onLoaded));
}

void LoadBytes(const std::string& path, BytesCallback onLoaded) {
    Load<BytesResult, Runtime::Bytes>(path, std::move(onLoaded));
}

Engine::Task<std::optional<std::string>> LoadText(const std::string& path) {
    return LoadAsTask<TextResult, std::string>(path);
}

Engine::Task<std::optional<Runtime::Bytes>> LoadBytes(const std::string& path) {
    return LoadAsTask<BytesResult, Runtime::Bytes>(path);
}

} // namespace Halvo::Core::StreamingAssetsHelper
