#include "services/support/InformationCenterService.h"

#include "services/support/AddCommentsRequestRunner.h"

#include <utility>

namespace Halvo::Support {

namespace {

std::string WithoutTrailingSlash(std::string base) {
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

} // namespace

std::string InformationCenterService::Settings::endpoint() const {
    return WithoutTrailingSlash(endpointBase) + std::string(ServiceConstants::EndpointPath);
}

std::string InformationCenterService::Settings::serviceNamespace() const {
    return WithoutTrailingSlash(namespaceBase) + std::string(ServiceConstants::NamespacePath);
}

InformationCenterService::InformationCenterService(Settings settings)
    : _settings(std::move(settings)) {}

Engine::Task<bool> InformationCenterService::AddCommentsAsync(std::string mail, std::string subject,
                                                              std::string htmlBody,
                                                              InformationCenterFileInfo info) const {
    const AddCommentsRequestRunner runner(_settings.endpoint(), _settings.serviceNamespace(), _settings.timeoutSeconds);
    co_return co_await runner.Run(std::move(mail), std::move(subject), std::move(htmlBody), std::move(info));
}

} // namespace Halvo::Support
