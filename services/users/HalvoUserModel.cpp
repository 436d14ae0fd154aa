#include "services/users/HalvoUserModel.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Users::detail {

void ReportModelFailure(std::string_view methodName, const std::string& fileName, std::exception_ptr error) {
    Runtime::Log::Exception(error);
    HalvoUserModelExceptionsHandler::ReportException(
        HalvoUserModelExceptionArgs(std::string(methodName), fileName, std::move(error)));
}

std::exception_ptr ModelError(const std::string& fileName, std::string_view what) {
    return std::make_exception_ptr(std::runtime_error("user file " + fileName + ": " + std::string(what)));
}

} // namespace Halvo::Users::detail
