#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

#include <memory>

namespace Halvo::Core::TimeUtils {

// The game clock behind every metagame timer and notification: the device's local time (through
// Runtime::SystemClock and Runtime::TimeZone, which tests pin). The offset of the server's time and a last known
// time are recorded for diagnostics; the clock itself does not apply them. Frame thread only.
class GameDateTime {
public:
    static Runtime::DateTime Now();
    // Local midnight of today.
    static Runtime::DateTime Today();

    // Records the server's UTC time as its difference from the device's UTC time now.
    static void SetTimeUTC(Runtime::DateTime time);
    // Records a last known time; a zero one stands for the local time now.
    static void SetLastTime(Runtime::DateTime lastDateTime);

    // What was recorded: zero, a zero time and false until the first Set.
    static Runtime::TimeSpan fixTime();
    static Runtime::DateTime lastDateTime();
    static bool useLastDateTime();

private:
    static GameDateTime& Instance();
    static const GameDateTime* Existing();

    Runtime::TimeSpan _fixTime;
    Runtime::DateTime _lastDateTime;
    bool _useLastDateTime = false;

    static std::unique_ptr<GameDateTime> _instance;
};

} // namespace Halvo::Core::TimeUtils
