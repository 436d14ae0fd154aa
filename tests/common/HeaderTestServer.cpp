/*
 * Runs a small local HTTP server on its own thread, with four fixed GET routes set up before it
 * starts listening. The handlers run on the server's threads while the test reads the results, so
 * the counters and the release flag are shared under one mutex. The destructor frees a stalled
 * request before it stops the server.
 */
#include "tests/common/HeaderTestServer.h"

#include <stdexcept>

namespace CoreTest {

HeaderTestServer::HeaderTestServer(Headers headers, std::string sheet) {
    _server.Get("/", [this, headers](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(_mutex);
            ++_rootHits;
            // Stored empty when the request has no "ticks", so there is one entry for each counted
            // hit, in order of arrival.
            _ticksSeen.push_back(request.get_param_value("ticks"));
        }
        for (const auto& [name, value] : headers)
            response.set_header(name, value);
        response.set_content("ok", "text/plain");
    });
    _server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("missing", "text/plain");
    });
    _server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        // The predicate also covers a request that arrives after the release: it sees the flag and
        // answers without waiting.
        _releasedChanged.wait(lock, [this] { return _released; });
        response.set_content("late", "text/plain");
    });
    _server.Get("/sheet", [sheet](const httplib::Request&, httplib::Response& response) {
        response.set_content(sheet, "text/csv");
    });
    // One request per connection, so that no client's idle connection holds up stopping.
    _server.set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("HeaderTestServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop before the loop runs would be missed and leave the thread listening.
    while (!_server.is_running())
        std::this_thread::yield();
}

HeaderTestServer::~HeaderTestServer() {
    {
        // The release has to come before the stop: a handler still waiting on /stall would keep
        // the server's thread from finishing, and the join below would hang.
        std::lock_guard lock(_mutex);
        _released = true;
    }
    _releasedChanged.notify_all();
    _server.stop();
    _thread.join();
}

std::string HeaderTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int HeaderTestServer::rootHits() const {
    std::lock_guard lock(_mutex);
    return _rootHits;
}

std::vector<std::string> HeaderTestServer::ticksSeen() const {
    std::lock_guard lock(_mutex);
    return _ticksSeen;
}

} // namespace CoreTest
