#pragma once

#include "platform/runtime/StaticEvent.h"

#include <exception>
#include <string>

namespace Halvo::Users {

// One failed user-model operation.
class HalvoUserModelExceptionArgs {
public:
    HalvoUserModelExceptionArgs(std::string methodName, std::string fileName, std::exception_ptr exception);

    const std::string& methodName() const { return _methodName; }
    const std::string& fileName() const { return _fileName; }
    const std::exception_ptr& exception() const { return _exception; }
    // The error's message ("unknown exception" when it has none).
    const std::string& message() const { return _message; }
    // Empty: the native runtime records no stack trace with an error.
    const std::string& stackTrace() const { return _stackTrace; }

    // "methodName: …\n\rfileName: …\n\rexception: …\n\rstackTrace: …" (line feed, then carriage return).
    std::string FormatMessage() const;

private:
    std::string _methodName;
    std::string _fileName;
    std::exception_ptr _exception;
    std::string _message;
    std::string _stackTrace;
};

// The process-wide event on which every failed user-model operation is reported.
class HalvoUserModelExceptionsHandler {
public:
    static inline Runtime::StaticEvent<const HalvoUserModelExceptionArgs&> exception;

    // Calls the listeners present now, in order; nothing when there are none.
    static void ReportException(const HalvoUserModelExceptionArgs& e);
};

} // namespace Halvo::Users
