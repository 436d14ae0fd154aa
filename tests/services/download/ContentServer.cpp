#include "ContentServer.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace DownloadTest {
namespace {

// "bytes=first-last" → first and last; false for anything else.
bool ParseRange(const std::string& header, std::int64_t& first, std::int64_t& last) {
    if (!header.starts_with("bytes="))
        return false;
    const auto dash = header.find('-', 6);
    if (dash == std::string::npos)
        return false;
    const char* begin = header.data() + 6;
    const char* middle = header.data() + dash;
    const char* end = header.data() + header.size();
    return std::from_chars(begin, middle, first).ptr == middle && std::from_chars(middle + 1, end, last).ptr == end;
}

} // namespace

ContentServer::ContentServer() {
    // The library slices bodies by the Range header on its own; these tests decide every reply themselves, so the
    // parsed ranges are dropped before routing (the request object is the server's own, not const).
    _server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        const_cast<httplib::Request&>(request).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _server.Get(R"(/bucket/(.+))",
                [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("ContentServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

ContentServer::~ContentServer() {
    _server.stop();
    _thread.join();
}

std::string ContentServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/bucket";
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
    std::lock_guard lock(_mutex);
    return _hits;
}

std::vector<std::string> ContentServer::RangesOf(const std::string& path) const {
    std::vector<std::string> ranges;
    for (const auto& hit : hits())
        if (hit.path == path)
            ranges.push_back(hit.range);
    return ranges;
}

void ContentServer::ClearHits() {
    std::lock_guard lock(_mutex);
    _hits.clear();
}

void ContentServer::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.matches[1];
    const std::string rangeHeader = request.get_header_value("Range");
    std::string body;
    Rule rule;
    {
        std::lock_guard lock(_mutex);
        _hits.push_back({path, rangeHeader});
        const auto file = _files.find(path);
        if (file == _files.end()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        body = file->second;
        if (auto found = _rules.find(path); found != _rules.end() && found->second.times != 0) {
            rule = found->second;
            if (found->second.times > 0)
                --found->second.times;
        }
    }
    const auto size = static_cast<std::int64_t>(body.size());
    if (rule.mode == Mode::Status) {
        response.status = rule.status;
        response.set_content("denied", "text/plain");
        return;
    }
    if (rule.mode == Mode::IgnoreRange) {
        response.status = 200;
        response.set_content(body, "application/octet-stream");
        return;
    }
    if (rule.mode == Mode::WrongRangeStart) {
        response.status = 206;
        response.set_header("Content-Range", "bytes 0-" + std::to_string(size - 1) + "/" + std::to_string(size));
        response.set_content(body, "application/octet-stream");
        return;
    }
    std::int64_t first = 0;
    std::int64_t last = size - 1;
    if (ParseRange(rangeHeader, first, last)) {
        if (first >= size) {
            response.status = 416;
            response.set_header("Content-Range", "bytes */" + std::to_string(size));
            return;
        }
        last = std::min(last, size - 1);
        response.status = 206;
        response.set_header("Content-Range",
                            "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
        body = body.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
    } else {
        response.status = 200;
    }
    if (rule.mode == Mode::Corrupt && !body.empty())
        body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5A);
    if (rule.mode != Mode::AbortAfter) {
        response.set_content(body, "application/octet-stream");
        return;
    }
    auto shared = std::make_shared<std::string>(std::move(body));
    const auto limit = static_cast<std::size_t>(rule.bytes);
    response.set_content_provider(shared->size(), "application/octet-stream",
                                  [shared, limit](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      if (offset >= limit)
                                          return false; // drops the connection mid-body
                                      return sink.write(shared->data() + offset, std::min(length, limit - offset));
                                  });
}

} // namespace DownloadTest
