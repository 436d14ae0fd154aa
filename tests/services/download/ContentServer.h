#pragma once

#include "tests/common/HttpServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DownloadTest {

// A content bucket on the test server: GET /bucket/<path> serves the file put under <path>, honouring one Range
// with 206 and Content-Range (416 past the end), unless a rule for the file says otherwise; an unknown file is 404
// "not found". Every request is recorded with its Range header.
class ContentServer {
public:
    enum class Mode {
        Normal,
        IgnoreRange,     // 200 with the whole file, whatever the Range
        WrongRangeStart, // 206 with the whole file, claiming it starts at byte 0
        AbortAfter,      // as Normal, but the connection drops after `bytes` bytes of the body
        Corrupt,         // as Normal, with the middle byte of the file altered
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

    std::string baseUrl() const;
    void Put(const std::string& path, std::string bytes);
    void SetRule(const std::string& path, Rule rule);
    std::vector<Hit> hits() const;
    std::vector<std::string> RangesOf(const std::string& path) const;
    void ClearHits();

private:
    Halvo::Testing::HttpServer::Reply Serve(const std::string& path);

    Halvo::Testing::HttpServer _server;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::map<std::string, Rule> _rules;
};

} // namespace DownloadTest
