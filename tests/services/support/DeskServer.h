#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>

namespace SupportTest {

// The support desk's endpoint on 127.0.0.1: records each POST and answers with a fixed status and body.
class DeskServer {
public:
    struct Reply {
        int status = 200;
        std::string body = "true";
    };
    struct Captured {
        int requests = 0;
        std::string path;
        std::string body;
        std::string contentType;
        std::string soapAction;
    };

    explicit DeskServer(Reply reply);
    DeskServer()
        : DeskServer(Reply{}) {}
    ~DeskServer();
    DeskServer(const DeskServer&) = delete;
    DeskServer& operator=(const DeskServer&) = delete;

    // "http://127.0.0.1:<port>": the endpoint base the desk settings take.
    std::string base() const;
    Captured captured() const;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    Captured _captured;
};

} // namespace SupportTest
