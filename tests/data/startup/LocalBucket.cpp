/*
 * Wraps the common HttpServer in a struct defined only here and puts "/bucket/" before the paths
 * it is given.
 */
#include "LocalBucket.h"

#include "tests/common/HttpServer.h"

namespace StartupTesting {

struct LocalBucket::Server {
    Halvo::Testing::HttpServer http;
};

LocalBucket::LocalBucket()
    : _server(std::make_unique<Server>()) {}

// Defaulted here, where Server is a complete type; the unique_ptr couldn't delete it from the
// header.
LocalBucket::~LocalBucket() = default;

std::string LocalBucket::baseUrl() const {
    return _server->http.Url("/bucket");
}

void LocalBucket::Put(const std::string& path, std::string bytes, int status) {
    _server->http.Route("/bucket/" + path,
                        Halvo::Testing::HttpServer::Reply{.status = status, .body = std::move(bytes)});
}

int LocalBucket::Hits(const std::string& path) const {
    return _server->http.Hits("/bucket/" + path);
}

int LocalBucket::Requests() const {
    return static_cast<int>(_server->http.requests().size());
}

} // namespace StartupTesting
