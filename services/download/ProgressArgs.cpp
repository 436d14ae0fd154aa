/*
 * Writes the current file's progress to the log as an info line, leaving out the two totals.
 */
#include "services/download/ProgressArgs.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Halvo::Download {

void ProgressArgs::Log() const {
    Runtime::Log::Info(Runtime::Format("{0} : {1} / {2}", _currentFile, _currentBytesLoaded, _currentBytesLength));
}

} // namespace Halvo::Download
