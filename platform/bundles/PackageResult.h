#pragma once

#include <string>

namespace Engine {

enum class PackageStatus { Ok, NotFound, NotAPackage, BadIndex, AlreadyLoaded };

// Outcome of opening a content package file. The message names the file: "<file>: index.json: name is missing".
struct PackageResult {
    PackageStatus status = PackageStatus::Ok;
    std::string message;

    bool Ok() const { return status == PackageStatus::Ok; }
};

} // namespace Engine
