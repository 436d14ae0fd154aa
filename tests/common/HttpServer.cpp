/*
 * Serves scripted replies to tests over real local connections and logs what was asked. Each
 * request goes through Answer(): Script() logs it and picks the handler, then the reply may be
 * held, cut to a range, and sent whole or in pieces that can pause or break off. Log, routes and
 * hold state share one mutex, as the server's threads and the test both use them. ClosedPort is
 * the opposite: an address where nothing answers.
 */
#include "tests/common/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Halvo::Testing {
namespace {

// HTTP header names ignore case. The cast is needed because std::tolower is undefined for negative
// char values, and passing both ends makes names of different length unequal.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

struct Range {
    std::size_t first = 0;
    // Inclusive, as in the header; empty for the open form that runs to the end of the body.
    std::optional<std::size_t> last;
};

// "bytes=first-last" or "bytes=first-"; nothing for any other form.
std::optional<Range> ParseRange(std::string_view header) {
    constexpr std::string_view Prefix = "bytes=";
    if (!header.starts_with(Prefix))
        return std::nullopt;
    header.remove_prefix(Prefix.size());
    const auto dash = header.find('-');
    // A dash in front is the suffix form, such as "bytes=-500"; it is ignored, so the client gets
    // the whole body with 200.
    if (dash == std::string_view::npos || dash == 0)
        return std::nullopt;
    Range range;
    const char* end = header.data() + dash;
    if (std::from_chars(header.data(), end, range.first).ptr != end)
        return std::nullopt;
    const std::string_view last = header.substr(dash + 1);
    if (!last.empty()) {
        std::size_t value = 0;
        // The number must fill the rest of the header, so a list such as "0-4,6-9" is turned down,
        // as is a range that ends before it starts.
        if (std::from_chars(last.data(), last.data() + last.size(), value).ptr != last.data() + last.size() ||
            value < range.first)
            return std::nullopt;
        range.last = value;
    }
    return range;
}

// Answers a Range on a 200 reply with its slice (206) or 416 when it starts past the end.
void ApplyRange(const HttpServer::Request& request, HttpServer::Reply& reply) {
    if (!reply.ranges || reply.status != 200)
        return;
    const auto range = ParseRange(request.Header("Range"));
    if (!range)
        return;
    const std::size_t size = reply.body.size();
    // Also catches an empty body, where any start is past the end; that keeps `size - 1` below
    // from wrapping around.
    if (range->first >= size) {
        reply.status = 416;
        reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        reply.body.clear();
        return;
    }
    // An end past the body is clamped: for 10 bytes, "bytes=2-50" gives last = 9, "bytes 2-9/10"
    // and 8 bytes.
    const std::size_t last = std::min(range->last.value_or(size - 1), size - 1);
    reply.status = 206;
    reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(range->first) + "-" + std::to_string(last) +
                                                    "/" + std::to_string(size));
    reply.body = reply.body.substr(range->first, last - range->first + 1);
}

// A socket bound to 127.0.0.1 on a port the system picks; returns the port.
int BindLoopback(int socket, const char* owner) {
    // The port stays zero, which asks the system for a free one; getsockname then writes the
    // chosen port back into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error(std::string(owner) + ": cannot bind a socket to 127.0.0.1");
    return ntohs(address.sin_port);
}

} // namespace

std::string HttpServer::Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name))
            return value;
    return {};
}

std::string HttpServer::Request::Param(std::string_view name) const {
    const auto found = params.find(std::string(name));
    return found == params.end() ? std::string() : found->second;
}

HttpServer::HttpServer() {
    // One request per connection, so an idle client can't delay the stop.
    _server.set_keep_alive_max_count(1);
    // The library would slice bodies by the Range header on its own; the script decides every reply instead.
    _server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        const_cast<httplib::Request&>(request).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    _server.Get(".*", answer);
    _server.Post(".*", answer);
    _server.Put(".*", answer);
    _server.Patch(".*", answer);
    _server.Delete(".*", answer);
    _server.Options(".*", answer);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("HttpServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop before the loop runs is lost and leaves the thread listening for good.
    while (!_server.is_running())
        std::this_thread::yield();
}

// Held requests are let go first, since the join would otherwise wait for handlers that are still
// blocked in Hold().
HttpServer::~HttpServer() {
    ReleaseHeld();
    _server.stop();
    _thread.join();
}

void HttpServer::Route(std::string path, Reply reply) {
    Route(std::move(path), [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::Route(std::string path, Handler handler) {
    if (path.empty() || path.front() != '/')
        throw std::invalid_argument("HttpServer::Route: a path starts with '/', such as \"/text\" or \"/bucket/*\"");
    if (!handler)
        throw std::invalid_argument("HttpServer::Route: give a reply or a handler that makes one");
    std::lock_guard lock(_mutex);
    if (path.back() == '*') {
        path.pop_back();
        _prefixRoutes[std::move(path)] = std::move(handler);
    } else {
        _routes[std::move(path)] = std::move(handler);
    }
}

std::string HttpServer::Url(std::string_view path) const {
    return HostUrl("127.0.0.1", path);
}

std::string HttpServer::HostUrl(std::string_view host, std::string_view path) const {
    return "http://" + std::string(host) + ":" + std::to_string(_port) + std::string(path);
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    std::lock_guard lock(_mutex);
    return _log;
}

std::vector<HttpServer::Request> HttpServer::RequestsFor(std::string_view path) const {
    std::vector<Request> found;
    // requests() returns a copy, so moving entries out of it leaves the log whole.
    for (auto& request : requests())
        if (request.path == path)
            found.push_back(std::move(request));
    return found;
}

int HttpServer::Hits(std::string_view path) const {
    return static_cast<int>(RequestsFor(path).size());
}

std::vector<std::string> HttpServer::ParamValues(std::string_view path, std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& request : RequestsFor(path))
        values.push_back(request.Param(name));
    return values;
}

void HttpServer::ClearLog() {
    std::lock_guard lock(_mutex);
    _log.clear();
}

// Hold() only raises the count, so `count` covers all holds so far: to wait for a second one after
// a first, pass 2. Returns false after ten seconds.
bool HttpServer::WaitForHeld(int count) {
    std::unique_lock lock(_mutex);
    return _heldChanged.wait_for(lock, std::chrono::seconds(10), [&] { return _held >= count; });
}

void HttpServer::ReleaseHeld() {
    {
        std::lock_guard lock(_mutex);
        // The flag stays set, so a request that reaches Hold() later passes straight through.
        _released = true;
    }
    _heldChanged.notify_all();
}

void HttpServer::Hold() {
    std::unique_lock lock(_mutex);
    ++_held;
    // Tests waiting for a hold and the held requests share this condition variable, so every
    // waiter is woken and checks its own condition.
    _heldChanged.notify_all();
    _heldChanged.wait(lock, [this] { return _released; });
}

HttpServer::Reply HttpServer::Script(const Request& request) {
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        // Logged before a route is looked up, so requests that end in 404 or get held are in the
        // log too.
        _log.push_back(request);
        if (const auto exact = _routes.find(request.path); exact != _routes.end()) {
            handler = exact->second;
        } else {
            std::size_t longest = 0;
            for (const auto& [prefix, candidate] : _prefixRoutes)
                if (request.path.starts_with(prefix) && prefix.size() > longest) {
                    longest = prefix.size();
                    handler = candidate;
                }
        }
    }
    // Called after the lock is released, so a handler may use the server's own methods, such as
    // requests(), without deadlock.
    return handler ? handler(request) : Reply{404, "missing"};
}

void HttpServer::Answer(const httplib::Request& raw, httplib::Response& response) {
    Request request{raw.method, raw.path, {raw.params.begin(), raw.params.end()}, raw.body, {}};
    for (const auto& header : raw.headers)
        request.headers.push_back(header);
    Reply reply = Script(request);
    // Holding here keeps back the status and headers as well; a later hold lets the first part of
    // the body out.
    if (reply.holdAfter == 0)
        Hold();
    // Done before the streaming below, so dropAfter and holdAfter count bytes of the slice, not of
    // the full body.
    ApplyRange(request, reply);

    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    const bool streamed = reply.dropAfter < reply.body.size() || (reply.holdAfter > 0 && reply.holdAfter < All);
    if (!streamed) {
        if (!reply.body.empty())
            response.set_content(reply.body, reply.contentType);
        return;
    }
    // Sent in pieces, so that the reply can stop at its hold and drop the connection where the script says.
    struct Stream {
        std::string body;
        std::size_t dropAfter;
        std::size_t holdAfter;
        bool held = false;
    };
    // The provider runs after this function has returned and is called once per piece, so the body
    // and the `held` mark live in shared state.
    auto stream = std::make_shared<Stream>(Stream{std::move(reply.body), reply.dropAfter, reply.holdAfter});
    const std::size_t size = stream->body.size();
    // The full size is announced even when the reply will be dropped, so the client can tell that
    // the body was cut short.
    response.set_content_provider(size, reply.contentType,
                                  [this, stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      if (offset >= stream->dropAfter)
                                          return false;
                                      if (offset >= stream->holdAfter && !stream->held) {
                                          stream->held = true;
                                          Hold();
                                      }
                                      // Pieces end at the hold and at the drop. For 10 bytes with
                                      // a hold at 4 and a drop at 8, the first call sends bytes 0
                                      // to 3, the next waits and sends 4 to 7, and the call at
                                      // offset 8 returns false, which ends the connection.
                                      std::size_t end = std::min(offset + length, stream->dropAfter);
                                      if (!stream->held)
                                          end = std::min(end, stream->holdAfter);
                                      return sink.write(stream->body.data() + offset, end - offset);
                                  });
}

// Binds a port without ever listening on it: the port stays reserved, so no other server can take
// it, and connections to it are refused.
ClosedPort::ClosedPort()
    : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    try {
        _port = BindLoopback(_socket, "ClosedPort");
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so the socket has to be closed
        // here.
        if (_socket >= 0)
            ::close(_socket);
        throw;
    }
}

ClosedPort::~ClosedPort() {
    ::close(_socket);
}

std::string ClosedPort::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

} // namespace Halvo::Testing
