#pragma once

namespace Halvo::Cloud {

// Names the cloud-save library's components for files ("UserCloudController", "ResolveSaveWindow", "SaveView",
// "AuthController"), with the sign-in, support and UI types they use; call it once at start-up, before any scene
// loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Cloud
