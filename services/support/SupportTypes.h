#pragma once

namespace Halvo::Support {

// Names the support library's data asset types for content files; call once at start-up.
void RegisterSupportTypes();

} // namespace Halvo::Support
