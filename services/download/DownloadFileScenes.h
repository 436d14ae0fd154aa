#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Halvo::Download {

// The scenes stored in one bundle.
class DownloadFileScenes {
public:
    DownloadFileScenes() = default;
    DownloadFileScenes(std::string name, std::vector<std::string> scenes)
        : _name(std::move(name))
        , _scenes(std::move(scenes)) {}

    const std::string& name() const { return _name; }
    const std::vector<std::string>& scenes() const { return _scenes; }

    HALVO_FIELDS(DownloadFileScenes, HALVO_FIELD(_name, "_name"), HALVO_FIELD(_scenes, "_scenes"))

private:
    std::string _name;
    std::vector<std::string> _scenes;
};

} // namespace Halvo::Download
