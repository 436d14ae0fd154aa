/*
 * Turns a status into its enumerator name through the list that HALVO_ENUM declares.
 */
#include "services/download/LoadingAssetsResponse.h"

namespace Halvo::Download {

std::string ToString(LoadingAssetsStatus status) {
    return Runtime::EnumName(status);
}

} // namespace Halvo::Download
