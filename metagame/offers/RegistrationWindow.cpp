/*
 * Registers the parts of the offers window, from the window and its carousel to the page
 * placeholders and the map buttons. All but one are components and go to the component registry.
 * The last is a state machine behaviour, which has a registry call of its own.
 */
#include "metagame/offers/AudioSourceWrapperTrigger.h"
#include "metagame/offers/NewOfferIndicator.h"
#include "metagame/offers/OffersButton.h"
#include "metagame/offers/OffersDotsFactory.h"
#include "metagame/offers/OffersIconSwitcher.h"
#include "metagame/offers/OffersPlaceHolder.h"
#include "metagame/offers/OffersPlaceHolderFactory.h"
#include "metagame/offers/OffersSpawner.h"
#include "metagame/offers/OffersSwitcher.h"
#include "metagame/offers/OffersTransitionAnimator.h"
#include "metagame/offers/OffersTriggerStateBehaviour.h"
#include "metagame/offers/OffersWindow.h"
#include "metagame/offers/PageAnimator.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/ShowAllOffersToggle.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffersConfig.h"

#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterWindowTypes() {
    using Engine::ComponentRegistry;
    // The order of the entries follows the window's structure; each call names its own type and
    // takes nothing from the one before.
    ComponentRegistry::Register<OffersWindow>("OffersWindow");
    ComponentRegistry::Register<OffersSwitcher>("OffersSwitcher");
    ComponentRegistry::Register<OffersTransitionAnimator>("OffersTransitionAnimator");
    ComponentRegistry::Register<OffersSpawner>("OffersSpawner");
    ComponentRegistry::Register<OffersDotsFactory>("OffersDotsFactory");
    ComponentRegistry::Register<NewOfferIndicator>("NewOfferIndicator");
    ComponentRegistry::Register<ShowAllOffersToggle>("ShowAllOffersToggle");
    ComponentRegistry::Register<OffersPlaceHolder>("OffersPlaceHolder");
    // The factory is a component separate from the placeholder above and needs its own entry.
    ComponentRegistry::Register<OffersPlaceHolderFactory>("OffersPlaceHolderFactory");
    ComponentRegistry::Register<PageAnimator>("PageAnimator");
    ComponentRegistry::Register<AudioSourceWrapperTrigger>("AudioSourceWrapperTrigger");
    ComponentRegistry::Register<OffersButton>("OffersButton");
    ComponentRegistry::Register<OffersIconSwitcher>("OffersIconSwitcher");
    // The name comes from the class's TypeName constant, so it is changed in the class and not
    // here, unlike the literals above.
    Engine::StateMachineBehaviour::Register<OffersTriggerStateBehaviour>(OffersTriggerStateBehaviour::TypeName);
}

} // namespace Metagame::Offers
