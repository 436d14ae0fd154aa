#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace AppTesting {

// A site on 127.0.0.1 that answers every request with 200, for the game's connectivity check. The common
// HttpServer is kept out of this header: its TLS headers declare a global UI that clashes with the game's UI
// namespace.
class LocalSite {
public:
    LocalSite();
    ~LocalSite();

    std::string Url(std::string_view path) const;

private:
    struct Server;
    std::unique_ptr<Server> _server;
};

} // namespace AppTesting
