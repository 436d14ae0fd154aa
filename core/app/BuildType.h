/*
 * Defines the build kinds under explicit numbers, which stored build information refers to.
 */
#pragma once

namespace Halvo::Core::App {

enum class BuildType { None = 0, Release = 1, Debug = 2 };

} // namespace Halvo::Core::App
