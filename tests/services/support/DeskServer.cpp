#include "DeskServer.h"

#include <stdexcept>

namespace SupportTest {

DeskServer::DeskServer(Reply reply) {
    // One request per connection, so stopping never waits for an idle keep-alive connection to time out.
    _server.set_keep_alive_max_count(1);
    _server.Post(".*", [this, reply](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(_mutex);
            ++_captured.requests;
            _captured.path = request.path;
            _captured.body = request.body;
            _captured.contentType = request.get_header_value("Content-Type");
            _captured.soapAction = request.get_header_value("SOAPAction");
        }
        response.status = reply.status;
        response.set_content(reply.body, "text/xml; charset=utf-8");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("DeskServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // stop() is lost on a server that isn't listening yet.
    while (!_server.is_running())
        std::this_thread::yield();
}

DeskServer::~DeskServer() {
    _server.stop();
    _thread.join();
}

std::string DeskServer::base() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

DeskServer::Captured DeskServer::captured() const {
    std::lock_guard lock(_mutex);
    return _captured;
}

} // namespace SupportTest
