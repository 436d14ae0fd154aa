/*
 * Shared parts for tests of the offers window: a page that logs the calls made on it, a factory
 * for that page, and offers built over rows the test owns. Register the pages before a template
 * that names them is read. A test can then add offers through OfferSet and compare a page's trace,
 * or the ids in page order, with what it expects.
 */
#pragma once

#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/OfferPageFactory.h"
#include "metagame/offers/Registration.h"
#include "metagame/offers/RuntimeOffer.h"
#include "metagame/offers/ShowEvent.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/patterns/EventBusComponent.h"
#include "core/patterns/EventBusExtension.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Template.h"
#include "tests/common/BuildPaths.h"
#include "tests/metagame/offers/OffersTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers::Testing {

// A page that keeps what the carousel did to it: "configure", "discard", "show" (its ShowEvent) in order.
class TracePage final : public OfferPage {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& offer) override {
        trace.push_back("configure " + offer->model->id());
    }
    // The base runs first, so anything it logs through the other hooks stands before "discard" in
    // the trace.
    void Discard() override {
        OfferPage::Discard();
        trace.push_back("discard");
    }
    // With markAgain set, the record turns new again at the moment its new state is being
    // discarded, which lets a test try an offer that stays new. The record is shared through the
    // offer, so other holders see the change.
    void OnDiscardNewState(const std::shared_ptr<RuntimeOffer>& offer) override {
        if (markAgain)
            offer->user->isNew = true;
    }
    void OnCreate(const std::shared_ptr<RuntimeOffer>& offer) override {
        trace.push_back("create " + offer->model->id());
    }

    // Not an override: it is reached through the bus subscription made in Awake.
    void OnShow(const ShowEvent&) { trace.push_back("show"); }

    bool markAgain = false;
    std::vector<std::string> trace;

    HALVO_FIELDS_DERIVED(TracePage, OfferPage)

protected:
    void Awake() override {
        OfferPage::Awake();
        // A page without a bus skips the subscription, and no event will then add "show" to its
        // trace.
        if (auto* bus = eventBus())
            Halvo::Game::Patterns::EventBusExtension::Subscribe<ShowEvent>(
                *bus, Halvo::Game::Patterns::BusEvent<ShowEvent>::Bind(this, &TracePage::OnShow));
    }
};

class TracePageFactory final : public OfferPageFactory<TracePage> {};

inline void RegisterTestPages() {
    Metagame::Offers::RegisterTypes();
    Engine::ComponentRegistry::Register<TracePage>("OffersTest.TracePage");
    Engine::ComponentRegistry::Register<TracePageFactory>("OffersTest.TracePageFactory");
}

// The path is taken from the source directory, not the working directory. A file that can't be
// opened gives an empty string, not an error.
inline std::string ReadSourceFile(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(BuildPaths::SourceDir) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample's animator controller at `relative` (under content/) on the animator.
inline void UseSampleController(Engine::Animator& animator, const std::string& relative) {
    auto controller = Engine::AnimatorController::FromJson(ReadSourceFile(std::filesystem::path("content") / relative));
    // A fatal assertion returns from this helper alone, which is why it must return void. The
    // calling test goes on, with the animator's controller not set here.
    ASSERT_TRUE(controller.Ok()) << controller.message();
    animator.SetController(controller.value());
}

// Offers over rows of the test's own, each with a new record.
class OfferSet {
public:
    std::shared_ptr<RuntimeOffer> Add(const std::string& id, const std::string& prefab = "TestOfferPage",
                                      const std::string& icon = {}) {
        OffersTesting::RowSpec spec{.id = id, .prefab = prefab};
        auto row = std::make_unique<OfferModel>(OffersTesting::Row(spec));
        // An empty icon leaves the row as the row maker built it.
        if (!icon.empty())
            row->SetSpecialIcon(icon);
        auto offer = std::make_shared<RuntimeOffer>();
        // A raw pointer into a row that the set owns, so the set must outlive the offers it hands
        // out.
        offer->model = row.get();
        offer->user = std::make_shared<UserOffer>(id, Runtime::DateTime());
        _rows.push_back(std::move(row));
        offers.push_back(offer);
        return offer;
    }

    RuntimeOfferList offers;

private:
    // Rows are held by pointer so that their addresses stay the same when the vector grows; the
    // offers point at them.
    std::vector<std::unique_ptr<OfferModel>> _rows;
};

// The id of the offer each page shows, in carousel order.
template <class Switcher> std::vector<std::string> PageIds(const Switcher& switcher) {
    std::vector<std::string> ids;
    // Follows each page's offer and model unchecked, so the pages must be configured first.
    for (const auto& page : switcher.pages())
        ids.push_back(page->runtimeOffer()->model->id());
    return ids;
}

} // namespace Metagame::Offers::Testing
