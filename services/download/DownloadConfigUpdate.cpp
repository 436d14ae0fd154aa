// The request side of DownloadConfig: the remote manifest, the resumable download of each bundle and the update.
#include "services/download/DownloadConfig.h"

#include "services/download/DownloadErrors.h"
#include "services/download/HalvoDownloadHandler.h"
#include "services/download/HalvoDownloadStringHandler.h"
#include "services/download/HttpRequestHeaderNames.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Halvo::Download {
namespace fs = std::filesystem;

namespace {

// A file whose length cannot be read counts as empty.
std::int64_t FileLength(const fs::path& path) {
    std::error_code error;
    const auto length = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(length);
}

// Truncates an existing file, so it also serves to restart a partial download. The exception is
// caught in DownloadAndValidate and becomes an Error response.
void CreateEmpty(const fs::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot create " + path.string());
}

// The first byte of a "bytes first-last/length" Content-Range; -1 when absent or malformed.
std::int64_t ContentRangeStart(const Engine::Net::WebRequest& request) {
    const auto header = request.GetResponseHeader(HttpResponseHeaderNames::contentRange);
    if (!header || !header->starts_with("bytes "))
        return -1;
    const auto text = std::string_view(*header).substr(6);
    std::int64_t first = -1;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), first);
    return parsed.ec == std::errc{} && parsed.ptr != text.data() + text.size() && *parsed.ptr == '-' ? first : -1;
}

} // namespace

// A setting of 0 or less is raised to 1 KiB; the default of 1024 gives 1048576 bytes. The cast
// comes before the multiplication, so the product is not formed in 32 bits.
std::size_t DownloadConfig::receiveBufferBytes() const {
    return static_cast<std::size_t>(std::max(_bufferCapacity, 1)) * 1024;
}

void DownloadConfig::OnProgress(const ProgressArgs& e) {
    progress.Raise(e);
}

Engine::Task<LoadingAssetsResponse> DownloadConfig::DownloadAssetBundles() {
    // Stands outside the try, so a missing probe leaves as an exception instead of being turned
    // into an Error response.
    if (!_checkInternetConfig)
        throw std::logic_error("DownloadConfig::DownloadAssetBundles: call SetInternetCheck first");
    try {
        co_return co_await Update();
    } catch (const std::exception& error) {
        Runtime::Log::Exception(error);
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, error.what(), "");
    }
}

// Runs in a fixed order: load the manifests on the device, probe the connection, fetch and check
// the remote manifest, download what is missing, then save the new local manifest. Until the
// remote manifest has passed its checks, nothing on disk changes except that the download folder
// is created.
Engine::Task<LoadingAssetsResponse> DownloadConfig::Update() {
    _isDownloadedContentValidated = false;
    CreateBundlesDownloadPath();
    const DownloadManifest buildIn = co_await LoadBuildInManifest();
    // A copy, because the cache is reset further down while compare may still refer to this
    // manifest.
    const DownloadManifest local = LoadLocalManifest();
    const DownloadManifest& compare = local.isEmpty() ? buildIn : local;

    if (!co_await _checkInternetConfig->CheckInternet())
        co_return LoadingAssetsResponse(LoadingAssetsStatus::NoInternet);

    const auto response = co_await DownloadRemoteManifest();
    // Tested before the general status check, which would otherwise report this answer as a plain
    // Error instead of asking for an app update.
    if (response.responseCode() == HttpResponseCodes::forbidden)
        co_return LoadingAssetsResponse(LoadingAssetsStatus::UpdateApp);
    const auto code = std::to_string(response.responseCode());
    if (response.status() != DownloadResponseStatus::Ok || !response.value())
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, response.error(), code);
    // A copy that can be changed: the build-in marks are adjusted below before it is saved.
    DownloadManifest remote = *response.value();

    // Content that does not serve this client would be wiped by the final validation: refuse it up front.
    if (!remote.SupportVersion(GetVersionName())) {
        const auto error = "the content does not serve version " + GetVersionName();
        Runtime::Log::Error("DownloadConfig: " + error);
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, error, code);
    }
    // A negative size can never validate, and would turn the progress totals backwards.
    for (const auto& file : remote.files()) {
        if (IsSafeFileName(file.name()) && file.size() >= 0)
            continue;
        const auto error = file.size() < 0
                               ? "refused the size " + std::to_string(file.size()) + " of '" + file.name() + "'"
                               : "refused the file name '" + file.name() + "'";
        Runtime::Log::Error("DownloadConfig: " + error);
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, error, code);
    }
    // A manifest the bundle broker would refuse at the next start must not replace a working one.
    if (const auto consistent = remote.CheckConsistency(); !consistent.Ok()) {
        Runtime::Log::Error("DownloadConfig: " + consistent.message());
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, consistent.message(), code);
    }

    // Equal manifests alone are not enough. If a listed file has vanished from the folder, the
    // update goes on and fetches it again.
    if (DownloadManifest::AreEquals(local, remote) && AllFilesExist(compare))
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Ok, local);

    const auto list = GetDownloadList(remote, compare);
    auto totalProgress = std::make_shared<DownloadTotalProgress>(list);
    // The subscription lasts as long as this variable, so it has to stay in scope for the whole
    // loop; an unnamed result would end it at once.
    const auto relay = totalProgress->progress.SubscribeScoped([this](const ProgressArgs& e) { OnProgress(e); });
    // Bundles are fetched one at a time and the first failure ends the update. The old local
    // manifest is then still in place, and finished bundles stay in the folder for the next
    // attempt.
    for (const auto& entry : list) {
        if (auto failure = co_await DownloadAndValidate(entry, totalProgress))
            co_return std::move(*failure);
        remote.SetBuildIn(entry.name(), false);
    }
    // Carries over the marks of bundles downloaded by earlier updates, which are valid and so not
    // in the list. If b was downloaded before and c is new, the loop above marks c and this one
    // marks b.
    for (const auto& file : compare.files())
        if (!compare.IsBuildIn(file.name()))
            remote.SetBuildIn(file.name(), false);

    // Written only after every listed bundle has validated, so an update that breaks off never
    // leaves a manifest naming bundles it did not get.
    if (const auto written = remote.SaveFile(localManifestFile()); !written.Ok()) {
        Runtime::Log::Error("DownloadConfig: " + written.message());
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, written.message(), "");
    }
    // Reset before validating; otherwise ValidateDownloadContent would check the files against the
    // previous manifest.
    _localManifestCache.reset();
    ValidateDownloadContent();
    co_return LoadingAssetsResponse(LoadingAssetsStatus::Ok, std::move(remote));
}

// Returns nullopt on success and the finished failure response otherwise. The verdict rests on the
// final ValidateFile and not on the reported outcome, so a second download that fails needs no
// handling of its own.
Engine::Task<std::optional<LoadingAssetsResponse>>
DownloadConfig::DownloadAndValidate(const DownloadFileInfo& info,
                                    std::shared_ptr<DownloadTotalProgress> totalProgress) {
    try {
        auto outcome = co_await DownloadFile(info, totalProgress);
        // A complete reply that fails MD5 is fetched once more from its first byte.
        if (outcome == FileDownload::Downloaded && !ValidateFile(info)) {
            Runtime::Log::Warning("DownloadConfig: " + info.name() + " failed validation, downloading it again");
            DeleteFile(info);
            DeleteTemporaryFile(info);
            // Takes the bytes counted for the first try out of the total, or the repeated download
            // would count them twice.
            totalProgress->ResetFile(info.name());
            outcome = co_await DownloadFile(info, totalProgress);
        }
    } catch (const std::exception& error) {
        Runtime::Log::Exception(error);
        co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, error.what(), "");
    }
    if (ValidateFile(info))
        co_return std::nullopt;
    // Removes only the file under its final name. A partial temporary file stays, so the next
    // attempt can resume from it.
    DeleteFile(info);
    co_return LoadingAssetsResponse(LoadingAssetsStatus::Error, DownloadErrors::validationError, "");
}

Engine::Task<DownloadResponse<std::optional<DownloadManifest>>> DownloadConfig::DownloadRemoteManifest() {
    const auto response = co_await DownloadString(_manifestName);
    std::optional<DownloadManifest> manifest;
    if (response.status() != DownloadResponseStatus::Ok) {
        Runtime::Log::Error("DownloadConfig: " + response.error());
        // Passes on status, error and response code with an empty manifest; Update needs the code
        // to recognise the forbidden answer.
        co_return response.Proxy(std::move(manifest));
    }
    manifest.emplace();
    if (const auto parsed = manifest->LoadJson(response.value()); !parsed.Ok()) {
        const auto error = "cannot parse the remote manifest: " + parsed.message();
        Runtime::Log::Error("DownloadConfig: " + error);
        // The transfer itself succeeded, so the status is set to something other than Ok here;
        // Update would otherwise not see the parse error.
        co_return DownloadResponse<std::optional<DownloadManifest>>(std::nullopt, DownloadResponseStatus::None, error,
                                                                    response.responseCode());
    }
    co_return response.Proxy(std::move(manifest));
}

Engine::Task<DownloadResponse<std::string>> DownloadConfig::DownloadString(const std::string& fileName) {
    const auto uri = BuildFileUri(fileName);
    Runtime::Log::Info("request uri " + uri);
    auto request = std::make_unique<Engine::Net::WebRequest>("GET", uri);
    request->SetDownloadHandler(std::make_unique<HalvoDownloadStringHandler>(receiveBufferBytes()));
    // Held in a member rather than a local so that Cleanup can reach the running request.
    _runner = std::make_unique<DownloadRequestRunner>(std::move(request));
    co_await _runner->Run();
    const auto& done = _runner->request();
    Runtime::Log::Info(Runtime::Format("response code: {0}; network error: {1}; http error: {2}", done.responseCode(),
                                       done.isNetworkError(), done.isHttpError()));
    const auto* handler = static_cast<HalvoDownloadStringHandler*>(done.downloadHandler());
    // Built before the runner is released, because both the handler and done belong to the
    // runner's request.
    DownloadResponse<std::string> response(handler->responseString(), done);
    _runner.reset();
    co_return response;
}

Engine::Task<DownloadConfig::FileDownload>
DownloadConfig::DownloadFile(const DownloadFileInfo& info, std::shared_ptr<DownloadTotalProgress> totalProgress) {
    // Dereferenced without a check: Update has already refused any manifest with a name that
    // DownloadedFile would reject.
    const auto file = *DownloadedFile(info.name());
    const auto temp = TemporaryFile(info.name());
    std::int64_t first = 0;
    if (fs::exists(temp)) {
        // With a size of 1000, a partial file of 400 bytes resumes at 400. One of 1000 or more is
        // discarded, since the range would start behind the last byte; an empty bundle always
        // starts afresh for the same reason.
        const auto length = FileLength(temp);
        if (length < info.size())
            first = length;
        else
            fs::remove(temp);
    }
    if (!fs::exists(temp))
        CreateEmpty(temp);
    // Counts the bytes kept from an earlier attempt, so progress starts at 400 of 1000 and not at
    // 0.
    totalProgress->BytesLoaded(info.name(), first);

    auto reply = co_await RequestRange(info, first, totalProgress);
    if (reply == RangeReply::Mismatch && first > 0) {
        // The server did not continue where the file stopped: start the file again from its first byte.
        Runtime::Log::Warning("DownloadConfig: " + info.name() + " could not resume, downloading it from the start");
        CreateEmpty(temp);
        totalProgress->ResetFile(info.name());
        first = 0;
        reply = co_await RequestRange(info, first, totalProgress);
    }
    switch (reply) {
    case RangeReply::Complete:
        // The bundle gets its final name only after a complete reply; until then its bytes live in
        // the temporary file, so a partial download is never taken for a bundle.
        if (fs::exists(file))
            fs::remove(file);
        fs::rename(temp, file);
        co_return FileDownload::Downloaded;
    case RangeReply::Interrupted:
        co_return FileDownload::Failed; // the next attempt resumes from what arrived
    case RangeReply::Mismatch:
        // Even a request from the first byte got an unusable range, so nothing in the temporary
        // file is worth resuming.
        fs::remove(temp);
        totalProgress->ResetFile(info.name());
        co_return FileDownload::Failed;
    case RangeReply::Refused:
        break;
    }
    // The reply was no part of the file: take back what it appended.
    const auto appended = FileLength(temp) - first;
    fs::resize_file(temp, static_cast<std::uintmax_t>(first));
    totalProgress->BytesLoaded(info.name(), -appended);
    co_return FileDownload::Failed;
}

Engine::Task<DownloadConfig::RangeReply>
DownloadConfig::RequestRange(const DownloadFileInfo& info, std::int64_t first,
                             std::shared_ptr<DownloadTotalProgress> totalProgress) {
    auto request = std::make_unique<Engine::Net::WebRequest>("GET", BuildFileUri(info.name()));
    // The last byte is inclusive: resuming a file of 1000 bytes at 400 asks for 400 to 999. An
    // empty file has no last byte, so it is requested without a range.
    if (info.size() > 0)
        request->SetRequestHeader(HttpRequestHeaderNames::range,
                                  HttpRequestHeaderNames::FormatRange(first, info.size() - 1));
    // Writes to the temporary file, which must already exist with exactly first bytes, as
    // DownloadFile arranges.
    auto handler = std::make_unique<HalvoDownloadHandler>(TemporaryFile(info.name()), receiveBufferBytes());
    // Chunks arrive on the network worker; they are counted on the frame thread, before the request completes.
    const auto chunks = handler->bytesLoaded.SubscribeScoped(
        [weak = std::weak_ptr<DownloadTotalProgress>(totalProgress), name = info.name()](std::int64_t count) {
            Engine::MainThreadContext::Main().Post([weak, name, count] {
                if (const auto progress = weak.lock())
                    progress->BytesLoaded(name, count);
            });
        });
    request->SetDownloadHandler(std::move(handler));
    _runner = std::make_unique<DownloadRequestRunner>(std::move(request));
    co_await _runner->Run();

    const auto& done = _runner->request();
    const bool transferred = !done.isNetworkError() && !done.isHttpError();
    // Starts as Refused, which covers answers such as 404 and requests without any answer. For
    // partial content the start offset is compared first, since bytes from another position are
    // useless even if the transfer finished. A plain 200 carries the whole file, so it fits only
    // when first is 0; otherwise the body landed behind the old bytes and is a Mismatch.
    // Interrupted means the bytes that did arrive belong where they are.
    RangeReply reply = RangeReply::Refused;
    if (done.responseCode() == HttpResponseCodes::partialContent)
        reply = ContentRangeStart(done) != first ? RangeReply::Mismatch
                : transferred                    ? RangeReply::Complete
                                                 : RangeReply::Interrupted;
    else if (done.responseCode() == HttpResponseCodes::ok)
        reply = first != 0 ? RangeReply::Mismatch : transferred ? RangeReply::Complete : RangeReply::Interrupted;
    else if (done.responseCode() == HttpResponseCodes::rangeNotSatisfiable)
        reply = RangeReply::Mismatch;
    if (reply != RangeReply::Complete)
        Runtime::Log::Warning(Runtime::Format("DownloadConfig: {0} answered {1} from byte {2}: {3}", info.name(),
                                              done.responseCode(), first, done.error()));
    // Released only after the reply is classified and logged, as done refers to the request inside
    // the runner.
    _runner.reset();
    co_return reply;
}

} // namespace Halvo::Download
