/*
 * Loads the packer's configuration from a JSON file as all or nothing: the text is read, parsed
 * and converted into a temporary object, and only a complete result replaces the current values.
 */
#include "services/bundles/ContentPackagesConfig.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"

namespace Halvo::ContentPackages {

bool ContentPackagesConfig::LoadFile(const std::filesystem::path& file, std::string& error) {
    const auto text = Runtime::AtomicFile::ReadAll(file);
    if (!text) {
        error = file.string() + ": can't be read";
        return false;
    }
    Runtime::Json document;
    if (auto parsed = Runtime::ParseJson(*text, document); !parsed.Ok()) {
        error = file.string() + ": malformed JSON: " + parsed.message();
        return false;
    }
    // Starts from the member defaults, not from this object's present values.
    ContentPackagesConfig read;
    if (!Runtime::ReadValue(document, read, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    // Moves field by field, leaving the DataAsset base untouched; a new field must be added here
    // too. Replacing the vectors invalidates pointers to the old packages and bundles.
    _packMode = read._packMode;
    _sceneBundle = std::move(read._sceneBundle);
    _assetBundle = std::move(read._assetBundle);
    _sharedBundle = std::move(read._sharedBundle);
    _bundlesLocalPath = std::move(read._bundlesLocalPath);
    _customBundles = std::move(read._customBundles);
    _contentPackages = std::move(read._contentPackages);
    return true;
}

} // namespace Halvo::ContentPackages
