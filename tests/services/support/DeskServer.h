#pragma once

#include "tests/common/HttpServer.h"

#include <string>

namespace SupportTest {

// The support desk's endpoint on the test server: answers every well-formed XML request with a fixed status and
// body, and any other with HTTP 500 and a SOAP fault, as the desk does; captured() reads the last one back.
class DeskServer {
public:
    // The desk's answer to a comment it accepted.
    static constexpr const char* Accepted =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
        "envelope/\"><soap:Body><addCommentsResponse><return>true</return></addCommentsResponse></soap:Body>"
        "</soap:Envelope>";

    struct Reply {
        int status = 200;
        std::string body = Accepted;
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

    // "http://127.0.0.1:<port>": the endpoint base the desk settings take.
    std::string base() const;
    Captured captured() const;

private:
    Halvo::Testing::HttpServer _server;
};

} // namespace SupportTest
