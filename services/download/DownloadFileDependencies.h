#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Halvo::Download {

// Per bundle of a manifest: whether it ships inside the app, and the bundles it needs.
class DownloadFileDependencies {
public:
    DownloadFileDependencies() = default;
    DownloadFileDependencies(std::string name, bool isBuildIn, std::vector<std::string> directDependencies,
                             std::vector<std::string> allDependencies)
        : _name(std::move(name))
        , _isBuildIn(isBuildIn)
        , _directDependencies(std::move(directDependencies))
        , _allDependencies(std::move(allDependencies)) {}

    const std::string& name() const { return _name; }
    bool isBuildIn() const { return _isBuildIn; }
    const std::vector<std::string>& directDependencies() const { return _directDependencies; }
    const std::vector<std::string>& allDependencies() const { return _allDependencies; }
    void SetBuildIn(bool value) { _isBuildIn = value; }

    HALVO_FIELDS(DownloadFileDependencies, HALVO_FIELD(_name, "_name"), HALVO_FIELD(_isBuildIn, "_isBuildIn"),
                 HALVO_FIELD(_directDependencies, "_directDependencies"),
                 HALVO_FIELD(_allDependencies, "_allDependencies"))

private:
    std::string _name;
    bool _isBuildIn = false;
    std::vector<std::string> _directDependencies;
    std::vector<std::string> _allDependencies;
};

} // namespace Halvo::Download
