#pragma once

#include "core/connectivity/IInternetCheck.h"

namespace Halvo::Download {

using Halvo::Core::IInternetCheck;

} // namespace Halvo::Download
