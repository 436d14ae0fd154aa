#include "DeskServer.h"

namespace SupportTest {

DeskServer::DeskServer(Reply reply) {
    _server.Route("/*", {.status = reply.status, .body = reply.body, .contentType = "text/xml; charset=utf-8"});
}

std::string DeskServer::base() const {
    return _server.Url("");
}

DeskServer::Captured DeskServer::captured() const {
    const auto requests = _server.requests();
    Captured captured;
    captured.requests = static_cast<int>(requests.size());
    if (!requests.empty()) {
        const auto& last = requests.back();
        captured.path = last.path;
        captured.body = last.body;
        captured.contentType = last.Header("Content-Type");
        captured.soapAction = last.Header("SOAPAction");
    }
    return captured;
}

} // namespace SupportTest
