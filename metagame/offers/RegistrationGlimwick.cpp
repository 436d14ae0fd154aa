/*
 * Opens the cross-promotion page to data files in two ways: its components and reward model get
 * type names, and the methods that its buttons call get method names. A type name lets a file
 * place the object; a method name lets a stored call be turned into a member function. Both kinds
 * are plain text, so renaming a class or method in C++ does not change what files must say.
 */
#include "metagame/offers/GlimwickPromo.h"
#include "metagame/offers/GlimwickPromoCard.h"
#include "metagame/offers/GlimwickPromoFactory.h"
#include "metagame/offers/GlimwickPromoProgressView.h"
#include "metagame/offers/GlimwickRewardPromoModel.h"
#include "metagame/offers/GlimwickSlideShowView.h"
#include "metagame/offers/GlimwickVideoView.h"
#include "metagame/offers/GlimwickVoteView.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/VideoView.h"
#include "metagame/offers/VoteButton.h"

#include "data/tables/MetagameData.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/PersistentCall.h"
#include "platform/video/Registration.h"

namespace Metagame::Offers {

void RegisterGlimwickTypes() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    // The video library's types come first, before the promotion types that are built on them.
    Engine::Video::RegisterTypes();
    // The reward model is an asset and goes to the resource registry; the eight types after it are
    // components.
    Engine::Resources::RegisterType<GlimwickRewardPromoModel>("GlimwickRewardPromoModel");
    ComponentRegistry::Register<GlimwickPromo>("GlimwickPromo");
    ComponentRegistry::Register<GlimwickPromoFactory>("GlimwickPromoFactory");
    ComponentRegistry::Register<GlimwickPromoCard>("GlimwickPromoCard");
    ComponentRegistry::Register<GlimwickPromoProgressView>("GlimwickPromoProgressView");
    ComponentRegistry::Register<GlimwickSlideShowView>("GlimwickSlideShowView");
    ComponentRegistry::Register<GlimwickVoteView>("GlimwickVoteView");
    ComponentRegistry::Register<VoteButton>("VoteButton");
    ComponentRegistry::Register<GlimwickVideoView>("GlimwickVideoView");
    // The text is what a stored call holds, and the member pointer gives both the class and the
    // method to run.
    PersistentMethods::Register("EnterDefaultState", &GlimwickPromo::EnterDefaultState);
    PersistentMethods::Register("ClosePromo", &GlimwickPromo::ClosePromo);
    PersistentMethods::Register("PlayVideo", &GlimwickPromo::PlayVideo);
    PersistentMethods::Register("ShowSlideShow", &GlimwickPromo::ShowSlideShow);
    PersistentMethods::Register("ShowVote", &GlimwickPromo::ShowVote);
    PersistentMethods::Register("OnLinkPressed", &GlimwickPromo::OnLinkPressed);
    PersistentMethods::Register("OpenGlimwickUrl", &GlimwickPromo::OpenGlimwickUrl);
    // "OnClick" is registered again for VoteButton below, so the method name alone does not
    // identify a handler; the class in the member pointer is what differs.
    PersistentMethods::Register("OnClick", &GlimwickPromoCard::OnClick);
    PersistentMethods::Register("MoveToPreviousSlide", &GlimwickSlideShowView::MoveToPreviousSlide);
    PersistentMethods::Register("MoveToNextSlide", &GlimwickSlideShowView::MoveToNextSlide);
    PersistentMethods::Register("ApplyVote", &GlimwickVoteView::ApplyVote);
    PersistentMethods::Register("OnClick", &VoteButton::OnClick);
    // "PlayVideo" is also a GlimwickPromo method above; this entry is for calls whose target is a
    // VideoView.
    PersistentMethods::Register("PlayVideo", &VideoView::PlayVideo);
    PersistentMethods::Register("SkipIntro", &VideoView::SkipIntro);
    // Press and release are separate handlers, so a skip button needs both calls wired, one for
    // each event.
    PersistentMethods::Register("OnSkipButtonDown", &VideoView::OnSkipButtonDown);
    PersistentMethods::Register("OnSkipButtonUp", &VideoView::OnSkipButtonUp);
}

} // namespace Metagame::Offers
