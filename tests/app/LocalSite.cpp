/*
 * Runs an HTTP server behind an opaque pointer, with one default reply for all paths.
 */
#include "LocalSite.h"

#include "tests/common/HttpServer.h"

namespace AppTesting {

struct LocalSite::Server {
    Halvo::Testing::HttpServer http;
};

LocalSite::LocalSite()
    : _server(std::make_unique<Server>()) {
    _server->http.Route("/*", Halvo::Testing::HttpServer::Reply{});
}

// Defined here because unique_ptr needs the complete Server type to delete it.
LocalSite::~LocalSite() = default;

std::string LocalSite::Url(std::string_view path) const {
    return _server->http.Url(path);
}

} // namespace AppTesting
