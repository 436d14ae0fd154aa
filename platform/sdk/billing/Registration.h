#pragma once

namespace Engine::Sdk::Billing {

// Names the store service's catalogue asset for files ("BillingCatalogue"); call it once at start-up; calling it
// again does nothing.
void RegisterTypes();

} // namespace Engine::Sdk::Billing
