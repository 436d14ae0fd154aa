#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace CoreTest {

// An HTTP server on 127.0.0.1 with an ephemeral port, for the checks that read response headers:
//   GET/HEAD /            200 with the given extra headers; counts the requests and keeps the "ticks" query
//   GET/HEAD /missing     404
//   GET/HEAD /stall       answers only once the server is going away
//   GET      /sheet       200 with the given body
class HeaderTestServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit HeaderTestServer(Headers headers = {}, std::string sheet = {});
    ~HeaderTestServer();
    HeaderTestServer(const HeaderTestServer&) = delete;
    HeaderTestServer& operator=(const HeaderTestServer&) = delete;

    std::string Url(const std::string& path) const;
    int rootHits() const;
    std::vector<std::string> ticksSeen() const;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _releasedChanged;
    bool _released = false;
    int _rootHits = 0;
    std::vector<std::string> _ticksSeen;
};

} // namespace CoreTest
