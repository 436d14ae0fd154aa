#pragma once

#include <string>

namespace Halvo::ContentPackages {

// Where the packer tells how far it is.
class IContentPackagesProgress {
public:
    virtual ~IContentPackagesProgress() = default;
    virtual void Report(const std::string& title, const std::string& message, float progress) = 0;
};

class EmptyContentPackagesProgress final : public IContentPackagesProgress {
public:
    void Report(const std::string&, const std::string&, float) override {}
};

// Logs "<title> <progress> -> <message>".
class LogContentPackagesProgress final : public IContentPackagesProgress {
public:
    void Report(const std::string& title, const std::string& message, float progress) override;
};

} // namespace Halvo::ContentPackages
