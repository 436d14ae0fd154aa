#pragma once

namespace Metagame::PromoCode {

// The promo codes' components and assets, after those of the libraries below.
void RegisterTypes();

} // namespace Metagame::PromoCode
