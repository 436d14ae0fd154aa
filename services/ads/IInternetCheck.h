#pragma once

#include "core/connectivity/IInternetCheck.h"

namespace Halvo::Ads {

// Whether the internet can be reached, asked before a rewarded video that the SDK does not have.
using Halvo::Core::IInternetCheck;

} // namespace Halvo::Ads
