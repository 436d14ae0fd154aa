#pragma once

#include <memory>
#include <string>

namespace StartupTesting {

// A content bucket on 127.0.0.1 (the common HttpServer, kept out of this header: its TLS headers declare a global
// UI that clashes with the game's UI namespace). Files are served under "/bucket/<path>", ranges honoured.
class LocalBucket {
public:
    LocalBucket();
    ~LocalBucket();

    std::string baseUrl() const;
    void Put(const std::string& path, std::string bytes, int status = 200);
    int Hits(const std::string& path) const;
    int Requests() const;

private:
    struct Server;
    std::unique_ptr<Server> _server;
};

} // namespace StartupTesting
