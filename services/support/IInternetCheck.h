#pragma once

#include "core/connectivity/IInternetCheck.h"

namespace Halvo::Support {

using Halvo::Core::IInternetCheck;

} // namespace Halvo::Support
