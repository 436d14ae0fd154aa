#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Halvo::Testing {

// An HTTP/1.1 server on 127.0.0.1 with a port the system picks, answering from a script the test writes. Every
// request (any method) is logged, then answered by the route of its path: an exact route first, else the longest
// prefix route ("/bucket/*"), else 404 with the body "missing". One request per connection, so that stopping never
// waits for an idle client. Replies may hold until the test releases them; nothing here sleeps.
class HttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::size_t All = static_cast<std::size_t>(-1);

    struct Request {
        std::string method;
        std::string path;                               // without the query
        std::multimap<std::string, std::string> params; // the decoded query
        std::string body;
        Headers headers;

        // The first value, or "" when absent; header names in any case.
        std::string Header(std::string_view name) const;
        std::string Param(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        std::string contentType = "text/plain";
        Headers headers = {};
        // A "bytes=first-last" or "bytes=first-" Range gets 206 with that slice and Content-Range, or 416 when it
        // starts past the end. Off: the reply goes as scripted, whatever the Range.
        bool ranges = true;
        // Bytes of the (sliced) body sent before the connection drops.
        std::size_t dropAfter = All;
        // Bytes of the body sent before the reply waits for ReleaseHeld; 0 holds it before anything is sent.
        std::size_t holdAfter = All;
    };
    // Called on a server thread.
    using Handler = std::function<Reply(const Request&)>;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // A path ending in '*' routes every path that starts with what comes before it. A later route for the same
    // path replaces the earlier one.
    void Route(std::string path, Reply reply);
    void Route(std::string path, Handler handler);

    int port() const { return _port; }
    // "http://127.0.0.1:<port><path>"; HostUrl names the host otherwise (it still has to reach 127.0.0.1).
    std::string Url(std::string_view path) const;
    std::string HostUrl(std::string_view host, std::string_view path) const;

    // The log, oldest first.
    std::vector<Request> requests() const;
    std::vector<Request> RequestsFor(std::string_view path) const;
    int Hits(std::string_view path) const;
    // A query parameter over the requests for the path, in order.
    std::vector<std::string> ParamValues(std::string_view path, std::string_view name) const;
    void ClearLog();

    // True once `count` replies have reached their hold (waits at most 10 s for the clients to get there).
    bool WaitForHeld(int count);
    // Lets every held reply go on, and those to come pass without holding. Done on destruction too.
    void ReleaseHeld();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    Reply Script(const Request& request);
    void Hold();

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _heldChanged;
    std::map<std::string, Handler, std::less<>> _routes;
    std::map<std::string, Handler, std::less<>> _prefixRoutes;
    std::vector<Request> _log;
    int _held = 0;
    bool _released = false;
};

// A port on 127.0.0.1 that refuses connections: bound but never listening, and kept for the object's lifetime so
// that nothing else takes it meanwhile.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return _port; }
    std::string Url(std::string_view path) const;

private:
    int _socket = -1;
    int _port = 0;
};

} // namespace Halvo::Testing
