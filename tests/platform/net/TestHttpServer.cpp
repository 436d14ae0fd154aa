/*
 * Runs an httplib server on its own thread with a fixed set of routes for network tests. The
 * constructor registers the routes, binds a free loopback port and only then starts to listen. Two
 * routes block on a condition variable until a release flag is set; the flag is never reset, so
 * later requests pass straight through. One mutex guards the flag, the count of held requests and
 * the recorded query value, which handlers and test thread share.
 */
#include "TestHttpServer.h"

#include <chrono>
#include <stdexcept>

namespace NetTest {

const Runtime::Bytes& TestHttpServer::Blob() {
    static const Runtime::Bytes blob = [] {
        Runtime::Bytes bytes(64 * 1024);
        // The i / 256 term makes blocks differ: byte 0 is 0 but byte 256 is 1. With i * 7 alone
        // the pattern would repeat every 256 bytes and hide a block in the wrong place.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
        return bytes;
    }();
    return blob;
}

TestHttpServer::TestHttpServer() {
    _server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
        // The literal is split because the "e" would otherwise be read as another digit of the hex
        // escape before it.
        res.set_content("Gr\xC3\xBC\xC3\x9F"
                        "e, world",
                        "text/plain; charset=utf-8");
    });
    _server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
        std::string bytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        res.set_content(bytes, "application/octet-stream");
    });
    _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
        res.set_header("X-SOAPAction", req.get_header_value("SOAPAction"));
        res.set_content(req.body, "application/octet-stream");
    });
    _server.Get("/date", [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(_mutex);
            _lastTicks = req.get_param_value("ticks");
        }
        res.set_header("Date", "Mon, 01 Jan 2024 10:00:00 GMT");
        res.set_content("ok", "text/plain");
    });
    _server.Get("/blob", [](const httplib::Request&, httplib::Response& res) {
        const auto& blob = Blob();
        res.set_content(std::string(blob.begin(), blob.end()), "application/octet-stream");
    });
    _server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("denied " + std::string(req.matches[1]), "text/plain");
    });
    _server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        HoldUntilReleased();
        res.set_content("late", "text/plain");
    });
    _server.Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
        // httplib calls the provider again until the full size is sent. For a whole download,
        // offset 0 sends 4096 bytes at once; the next call, at offset 4096, waits for the release
        // and then sends the remaining 61440.
        res.set_content_provider(Blob().size(), "application/octet-stream",
                                 [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     constexpr std::size_t First = 4096;
                                     if (offset >= First)
                                         HoldUntilReleased();
                                     const auto size = offset < First ? First - offset : length;
                                     const auto* data = reinterpret_cast<const char*>(Blob().data()) + offset;
                                     return sink.write(data, size);
                                 });
    });
    // Binding before the thread starts means the port is known once the constructor returns. A
    // failed bind throws while there is no running thread to join.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("TestHttpServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

TestHttpServer::~TestHttpServer() {
    // Held handlers must be let go first, or stopping and joining would wait for them.
    ReleaseStalled();
    _server.stop();
    _thread.join();
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

bool TestHttpServer::WaitForStalled(int count) {
    std::unique_lock lock(_mutex);
    // The count only goes up, so it stands for arrivals so far, not for requests held right now.
    return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _stalled >= count; });
}

void TestHttpServer::ReleaseStalled() {
    std::lock_guard lock(_mutex);
    _released = true;
    _changed.notify_all();
}

std::string TestHttpServer::lastTicks() const {
    std::lock_guard lock(_mutex);
    return _lastTicks;
}

void TestHttpServer::HoldUntilReleased() {
    std::unique_lock lock(_mutex);
    ++_stalled;
    // Wakes a test waiting for the count. Both kinds of waiter share one condition variable, hence
    // notify_all.
    _changed.notify_all();
    _changed.wait(lock, [&] { return _released; });
}

} // namespace NetTest
