#pragma once

namespace Engine {

// How opening a content package file failed. The message names the file: "<file>: index.json: name is missing".
enum class PackageStatus { Ok, NotFound, NotAPackage, BadIndex, AlreadyLoaded };

} // namespace Engine
