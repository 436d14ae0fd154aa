#pragma once

namespace Metagame::Offers {

// The offers' registrations by group, each in its own unit; RegisterTypes calls them in order.
// The offer, items and product tables, the redirect mappings, the purchase messages and the user offer records.
void RegisterTableTypes();
// The offers controller and the stand-ins of its window, carousel, buttons and reward pop-up.
void RegisterControllerTypes();
// The page injection's components.
void RegisterInjectionTypes();
// The price and time formats, the currency and equipment cells and the countdown.
void RegisterViewTypes();
// The character previews and the render-texture pool.
void RegisterHeroViewTypes();
// The offers window, its carousel and pages, and the map's offers buttons.
void RegisterWindowTypes();
// The reward pop-ups: the reward controller, its layouts, view pools, building dialog and player-helper window.
void RegisterRewardTypes();
// The price buttons, the building page and the pages' event listeners.
void RegisterPurchaseTypes();
// The chests-for-adverts page, its parts and user file, and the advert runner.
void RegisterAdsChestTypes();
// The chests-for-purchases page, its parts and user file.
void RegisterChestsByPurchaseTypes();
// The display pages, the currency packs and previews, the fast-start gift, the player-helper and rate-us pages.
void RegisterPageTypes();
// The prize chain page.
void RegisterPrizeTypes();
// The cross-promotion page, its cards, step views and user file.
void RegisterGlimwickTypes();

} // namespace Metagame::Offers
