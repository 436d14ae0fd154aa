#pragma once

#include <filesystem>

namespace AppTesting {

// What the game installs before its first scene, on the sample content of `sourceDir`/content, the packages of
// `streamingDir` and the placeholder art of `placeholderDir`: every type it registers and its layer matrix.
void InstallGame(const std::filesystem::path& sourceDir, const std::filesystem::path& streamingDir,
                 const std::filesystem::path& placeholderDir);

} // namespace AppTesting
