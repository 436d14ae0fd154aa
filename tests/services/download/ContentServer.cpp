/*
 * Serves stored byte strings over HTTP and distorts the reply by a rule per path, so that download
 * code meets misbehaving servers. The route handler strips the prefix and passes the rest to
 * Serve, which copies the file and its rule under the mutex and builds the reply after releasing
 * it. Put and SetRule take the same mutex, so a test may change content while requests arrive. The
 * hits are worked out from the server's own request log.
 */
#include "ContentServer.h"

namespace DownloadTest {
namespace {

constexpr const char* Prefix = "/bucket/";

} // namespace

ContentServer::ContentServer() {
    // The handler holds this, so the object has to stay at its address while the server runs.
    _server.Route(std::string(Prefix) + "*", [this](const Halvo::Testing::HttpServer::Request& request) {
        return Serve(request.path.substr(std::string(Prefix).size()));
    });
}

std::string ContentServer::baseUrl() const {
    return _server.Url("/bucket");
}

void ContentServer::Put(const std::string& path, std::string bytes) {
    std::lock_guard lock(_mutex);
    _files[path] = std::move(bytes);
}

void ContentServer::SetRule(const std::string& path, Rule rule) {
    std::lock_guard lock(_mutex);
    _rules[path] = rule;
}

std::vector<ContentServer::Hit> ContentServer::hits() const {
    std::vector<Hit> hits;
    for (const auto& request : _server.requests())
        if (request.path.starts_with(Prefix))
            hits.push_back({request.path.substr(std::string(Prefix).size()), request.Header("Range")});
    return hits;
}

std::vector<std::string> ContentServer::RangesOf(const std::string& path) const {
    std::vector<std::string> ranges;
    for (const auto& hit : hits())
        if (hit.path == path)
            ranges.push_back(hit.range);
    return ranges;
}

void ContentServer::ClearHits() {
    _server.ClearLog();
}

// Called on a server thread.
Halvo::Testing::HttpServer::Reply ContentServer::Serve(const std::string& path) {
    using Reply = Halvo::Testing::HttpServer::Reply;
    std::string body;
    Rule rule;
    {
        std::lock_guard lock(_mutex);
        const auto file = _files.find(path);
        // A missing file is answered before rules are looked at, so a rule for it neither applies
        // nor counts down.
        if (file == _files.end())
            return Reply{.status = 404, .body = "not found"};
        body = file->second;
        // A rule with times 2 shapes two replies, reaches 0 and is then ignored, so the third
        // request is served normally. A negative count is never lowered and lasts for good.
        if (auto found = _rules.find(path); found != _rules.end() && found->second.times != 0) {
            rule = found->second;
            if (found->second.times > 0)
                --found->second.times;
        }
    }
    const std::string octets = "application/octet-stream";
    switch (rule.mode) {
    case Mode::Status:
        return Reply{.status = rule.status, .body = "denied"};
    case Mode::IgnoreRange:
        return Reply{.body = std::move(body), .contentType = octets, .ranges = false};
    case Mode::WrongRangeStart: {
        // Read before the body is moved away, because the header needs it: 2000 bytes give "bytes
        // 0-1999/2000".
        const std::size_t size = body.size();
        return Reply{.status = 206,
                     .body = std::move(body),
                     .contentType = octets,
                     .headers = {{"Content-Range", "bytes 0-" + std::to_string(size - 1) + "/" + std::to_string(size)}},
                     .ranges = false};
    }
    case Mode::AbortAfter:
        return Reply{.body = std::move(body), .contentType = octets, .dropAfter = static_cast<std::size_t>(rule.bytes)};
    case Mode::Corrupt:
        // An empty file has no middle byte to alter. XOR with a nonzero value always changes the
        // byte and keeps the length, so a size check alone can't notice it.
        if (!body.empty())
            body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5A);
        return Reply{.body = std::move(body), .contentType = octets};
    case Mode::Normal:
        break;
    }
    return Reply{.body = std::move(body), .contentType = octets};
}

} // namespace DownloadTest
