/*
 * Turns a caught error into a report and raises it on the process-wide event. The message is taken
 * once, at construction.
 */
#include "services/users/HalvoUserModelExceptionsHandler.h"

namespace Halvo::Users {
namespace {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "unknown exception";
    try {
        // Rethrowing is how standard C++ looks inside an exception_ptr; a thrown int, say, ends in
        // the catch-all below.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

// _message is built from the _exception member, not the moved-from parameter, so _exception must
// stay declared before it.
HalvoUserModelExceptionArgs::HalvoUserModelExceptionArgs(std::string methodName, std::string fileName,
                                                         std::exception_ptr exception)
    : _methodName(std::move(methodName)), _fileName(std::move(fileName)), _exception(std::move(exception)),
      _message(MessageOf(_exception)) {}

std::string HalvoUserModelExceptionArgs::FormatMessage() const {
    return "methodName: " + _methodName + "\n\rfileName: " + _fileName + "\n\rexception: " + _message +
           "\n\rstackTrace: " + _stackTrace;
}

void HalvoUserModelExceptionsHandler::ReportException(const HalvoUserModelExceptionArgs& e) {
    exception.Raise(e);
}

} // namespace Halvo::Users
