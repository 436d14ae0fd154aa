#pragma once

#include "platform/runtime/Bytes.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace NetTest {

// An HTTP server on 127.0.0.1 with an ephemeral port:
//   GET  /text        UTF-8 text            GET /bytes   the bytes 0..255
//   POST /echo        the body back, with the request's Content-Type and SOAPAction in X-Content-Type, X-SOAPAction
//   GET  /date        a fixed Date header; records the "ticks" query (HEAD is served from it)
//   GET  /blob        Blob(), with Range support    GET /status/N   status N with the body "denied N"
//   GET  /stall       answers only after ReleaseStalled()
//   GET  /stream      the first 4 KiB of Blob(), the rest after ReleaseStalled()
class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();

    std::string Url(const std::string& path) const;
    static const Runtime::Bytes& Blob();

    // True once `count` requests are held in /stall (waits up to 10 s).
    bool WaitForStalled(int count);
    void ReleaseStalled();
    std::string lastTicks() const;

private:
    void HoldUntilReleased();

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    int _stalled = 0;
    bool _released = false;
    std::string _lastTicks;
};

} // namespace NetTest
