#include "core/connectivity/InternetReachability.h"

#include "core/connectivity/WebRequestRunner.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Log.h"

#include <exception>

namespace Halvo::Core {

Engine::Task<bool> InternetReachability::HasInternetAccess(std::string testUrl, int timeout) {
    if (Engine::Net::Reachability::Get() == Engine::Net::NetworkReachability::NotReachable)
        co_return false;
    try {
        const std::string headers = co_await ExecuteWebRequest(std::move(testUrl), timeout);
        co_return !headers.empty();
    } catch (const std::exception& error) {
        Runtime::Log::Info(error.what());
    } catch (...) {
        Runtime::Log::Info("unknown error while checking the internet");
    }
    co_return false;
}

Engine::Task<std::string> InternetReachability::ExecuteWebRequest(std::string testUrl, int timeout) {
    return WebRequestRunner::ExecuteHead(std::move(testUrl), timeout);
}

} // namespace Halvo::Core
