#pragma once

#include "platform/net/WebRequest.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Halvo::Download {

enum class DownloadResponseStatus { None = 0, Ok = 1, NetworkError = 2, HttpError = 3 };

// The outcome of one finished request with the value made from it.
template <class T> class DownloadResponse {
public:
    // Classifies a finished request: NetworkError, else HttpError, else Ok.
    DownloadResponse(T value, const Engine::Net::WebRequest& request)
        : _status(request.isNetworkError() ? DownloadResponseStatus::NetworkError
                  : request.isHttpError()  ? DownloadResponseStatus::HttpError
                                           : DownloadResponseStatus::Ok)
        , _responseCode(request.responseCode())
        , _error(request.error())
        , _value(std::move(value)) {}
    DownloadResponse(T value, DownloadResponseStatus status, std::string error, std::int64_t responseCode)
        : _status(status)
        , _responseCode(responseCode)
        , _error(std::move(error))
        , _value(std::move(value)) {}

    DownloadResponseStatus status() const { return _status; }
    std::int64_t responseCode() const { return _responseCode; }
    // Empty when the request reported none.
    const std::string& error() const { return _error; }
    const T& value() const { return _value; }

    // A response of another value with this status, error and code.
    template <class U> DownloadResponse<U> Proxy(U result) const {
        return DownloadResponse<U>(std::move(result), _status, _error, _responseCode);
    }

private:
    DownloadResponseStatus _status;
    std::int64_t _responseCode;
    std::string _error;
    T _value;
};

} // namespace Halvo::Download
