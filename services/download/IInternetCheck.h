#pragma once

#include "core/IInternetCheck.h"

namespace Halvo::Download {

using Halvo::Core::IInternetCheck;

} // namespace Halvo::Download
