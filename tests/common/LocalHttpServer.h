#pragma once

#include <map>
#include <string>
#include <thread>

namespace CoreTest {

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 with an ephemeral port. Each GET of a known path gets
// its status and body; any other path gets 404 with the body "missing". Every reply closes the connection.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };

    explicit LocalHttpServer(std::map<std::string, Reply> replies);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;

    // A port on 127.0.0.1 where nothing listens, for connection failures.
    static int ClosedPort();

private:
    void Serve();
    void Answer(int connection);

    std::map<std::string, Reply> _replies;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

} // namespace CoreTest
