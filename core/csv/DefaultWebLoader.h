#pragma once

#include "core/csv/IWebLoader.h"

namespace CSV {

// One GET of the address per call.
class DefaultWebLoader final : public IWebLoader {
public:
    Engine::Task<std::string> Load(std::string url) override;
};

} // namespace CSV
