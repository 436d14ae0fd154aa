#pragma once

#include <httplib.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DownloadTest {

// A content bucket on 127.0.0.1: GET /bucket/<path> serves the file put under <path>, honouring one
// "bytes=first-last" Range with 206 and Content-Range (416 past the end), unless a rule for the file says
// otherwise. Every request is recorded with its Range header.
class ContentServer {
public:
    enum class Mode {
        Normal,
        IgnoreRange,     // 200 with the whole file, whatever the Range
        WrongRangeStart, // 206 with the whole file, claiming it starts at byte 0
        AbortAfter,      // as Normal, but the connection drops after `bytes` bytes of the body
        Corrupt,         // as Normal, with one byte of the body altered
        Status,          // answers `status` with a short error body
    };
    struct Rule {
        Mode mode = Mode::Normal;
        std::int64_t bytes = 0;
        int status = 0;
        int times = -1; // how many requests the rule answers; -1: all of them
    };
    struct Hit {
        std::string path;
        std::string range;
    };

    ContentServer();
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    std::string baseUrl() const;
    void Put(const std::string& path, std::string bytes);
    void SetRule(const std::string& path, Rule rule);
    std::vector<Hit> hits() const;
    std::vector<std::string> RangesOf(const std::string& path) const;
    void ClearHits();

private:
    void Serve(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::map<std::string, Rule> _rules;
    std::vector<Hit> _hits;
};

} // namespace DownloadTest
