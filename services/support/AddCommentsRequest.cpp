/*
 * Splits an attachment's file name at its last dot.
 */
#include "services/support/AddCommentsRequest.h"

#include <utility>

namespace Halvo::Support {

InformationCenterFileInfo InformationCenterFileInfo::FromFileName(std::string_view fileName, Runtime::Bytes bytes) {
    // A leading dot counts: ".dump" gives an empty name and the extension ".dump".
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return {std::string(fileName), {}, std::move(bytes)};
    return {std::string(fileName.substr(0, dot)), std::string(fileName.substr(dot)), std::move(bytes)};
}

} // namespace Halvo::Support
