#pragma once

namespace Halvo::Support {

// Names the support library's data asset types for content files ("FeedbackSmtpConfig",
// "FeedbackInformationCenterConfig") and its components for scene and template files ("FeedBackWindow",
// "FeedbackController"), with the build information, connectivity check and UI types the support form
// uses. Call it once at start-up; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Support
