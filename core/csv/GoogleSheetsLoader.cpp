#include "core/csv/GoogleSheetsLoader.h"

#include "core/csv/DefaultWebLoader.h"

#include <fstream>
#include <sstream>

namespace CSV {
namespace {

std::shared_ptr<IWebLoader>& TheWebLoader() {
    static std::shared_ptr<IWebLoader> loader = std::make_shared<DefaultWebLoader>();
    return loader;
}

} // namespace

std::shared_ptr<IWebLoader> GoogleSheetsLoader::WebLoader() {
    return TheWebLoader();
}

void GoogleSheetsLoader::SetWebLoader(std::shared_ptr<IWebLoader> loader) {
    if (!loader)
        throw std::invalid_argument("GoogleSheetsLoader: pass the web loader to use, not null");
    TheWebLoader() = std::move(loader);
}

Runtime::Result<std::string> GoogleSheetsLoader::ReadSnapshot(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {Runtime::Failure::Failed, "cannot open table snapshot '" + path + "'"};
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return {Runtime::Failure::Failed, "cannot read table snapshot '" + path + "'"};
    return text.str();
}

void GoogleSheetsLoader::LogCellFailure(const std::string& tableName, const std::string& columnName,
                                        std::exception_ptr error) {
    Runtime::Log::Warning("table:" + tableName);
    Runtime::Log::Warning("property:" + columnName);
    Runtime::Log::Exception(error);
}

} // namespace CSV
