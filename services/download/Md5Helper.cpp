/*
 * Delegates the hashing to the runtime's Md5 and passes its optional result on unchanged.
 */
#include "services/download/Md5Helper.h"

#include "platform/runtime/Md5.h"

namespace Halvo::Download {

std::optional<std::string> Md5Helper::GetFileHash(const std::filesystem::path& path) {
    return Runtime::Md5::HashFileBase64(path);
}

} // namespace Halvo::Download
