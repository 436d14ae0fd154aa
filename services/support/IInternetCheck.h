#pragma once

#include "core/IInternetCheck.h"

namespace Halvo::Support {

using Halvo::Core::IInternetCheck;

} // namespace Halvo::Support
