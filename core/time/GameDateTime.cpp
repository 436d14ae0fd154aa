/*
 * Now and Today go straight to the runtime clock, while the setters record into a single instance
 * made on demand. The getters use Existing, which never creates that instance, and fall back to
 * defaults without it.
 */
#include "core/time/GameDateTime.h"

#include "platform/runtime/ResetHooks.h"

namespace Halvo::Core::TimeUtils {

std::unique_ptr<GameDateTime> GameDateTime::_instance;

Runtime::DateTime GameDateTime::Now() {
    return Runtime::DateTime::Now();
}

Runtime::DateTime GameDateTime::Today() {
    return Runtime::DateTime::Today();
}

GameDateTime& GameDateTime::Instance() {
    // Being a local static, the hook is registered once, on the first call. When it runs it drops
    // the instance, and the getters return their defaults again.
    static const Runtime::ResetHooks::Registration reset("Halvo::Core::TimeUtils::GameDateTime",
                                                         [] { _instance.reset(); });
    if (!_instance)
        _instance = std::make_unique<GameDateTime>();
    return *_instance;
}

const GameDateTime* GameDateTime::Existing() {
    return _instance.get();
}

void GameDateTime::SetTimeUTC(Runtime::DateTime time) {
    GameDateTime& instance = Instance();
    // Positive when the device is behind: a server time of 12:05 against a device time of 12:00
    // gives +5 minutes.
    instance._fixTime = time - Runtime::DateTime::UtcNow();
    instance._useLastDateTime = false;
}

void GameDateTime::SetLastTime(Runtime::DateTime lastDateTime) {
    GameDateTime& instance = Instance();
    instance._lastDateTime = lastDateTime.Ticks() == 0 ? Runtime::DateTime::Now() : lastDateTime;
    instance._useLastDateTime = true;
}

Runtime::TimeSpan GameDateTime::fixTime() {
    return Existing() ? Existing()->_fixTime : Runtime::TimeSpan::Zero();
}

Runtime::DateTime GameDateTime::lastDateTime() {
    return Existing() ? Existing()->_lastDateTime : Runtime::DateTime();
}

bool GameDateTime::useLastDateTime() {
    return Existing() && Existing()->_useLastDateTime;
}

} // namespace Halvo::Core::TimeUtils
