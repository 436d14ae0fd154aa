/*
 * Logs each failed model operation and passes it to the exceptions handler, from a caught
 * exception or from a failed status; the coroutine does so for a write that ends later.
 */
#include "services/users/HalvoUserModel.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Users::detail {

void ReportModelFailure(std::string_view methodName, const std::string& fileName, std::exception_ptr error) {
    Runtime::Log::Exception(error);
    HalvoUserModelExceptionsHandler::ReportException(
        HalvoUserModelExceptionArgs(std::string(methodName), fileName, std::move(error)));
}

void ReportModelFailure(std::string_view methodName, const std::string& fileName,
                        const Runtime::Status<UserFileStatus>& failure) {
    Runtime::Log::Exception(failure);
    // The event's listeners take an exception; this is the one place a failed status becomes one.
    HalvoUserModelExceptionsHandler::ReportException(HalvoUserModelExceptionArgs(
        std::string(methodName), fileName, std::make_exception_ptr(std::runtime_error(failure.message()))));
}

// The file name is taken by value because the coroutine uses it after the suspension, when a
// caller's string may be gone.
Engine::Task<bool> ReportSaveFailure(std::string fileName, Engine::Task<Runtime::Status<UserFileStatus>> write) {
    const Runtime::Status<UserFileStatus> written = co_await write;
    if (written.Ok())
        co_return true;
    // The code is kept and the message gains the file name.
    ReportModelFailure("Save", fileName,
                       Runtime::Status<UserFileStatus>(written.code(), "user file " + fileName + ": " + written.message()));
    co_return false;
}

} // namespace Halvo::Users::detail
