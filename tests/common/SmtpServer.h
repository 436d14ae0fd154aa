#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Halvo::Testing {

// A minimal ESMTP responder on 127.0.0.1 (ephemeral port) that records the dialogue. It never offers STARTTLS.
class SmtpServer {
public:
    struct Options {
        std::string authMechanisms = "PLAIN LOGIN"; // offered in EHLO; empty: no AUTH
        bool acceptCredentials = true;
    };
    struct Dialogue {
        std::vector<std::string> commands; // verbs with their arguments; AUTH payloads left out
        std::string username;
        std::string password;
        std::string mailFrom;
        std::vector<std::string> recipients;
        std::string data; // the message as received, lines joined by CRLF
    };

    explicit SmtpServer(Options options);
    SmtpServer()
        : SmtpServer(Options{}) {}
    ~SmtpServer();
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;

    int port() const { return _port; }
    Dialogue dialogue() const;

private:
    class Connection;
    void Serve();
    void Converse(Connection& connection);
    bool Authenticate(Connection& connection, const std::string& command);

    Options _options;
    int _listener = -1;
    int _wake[2] = {-1, -1};
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    Dialogue _dialogue;
};

} // namespace Halvo::Testing
