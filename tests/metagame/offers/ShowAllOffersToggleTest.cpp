/*
 * Runs the toggle through one refused and one accepted change, with the offers window first open
 * and then closed. After each change the flag is checked twice: in the records object handed to
 * the toggle, and in a second object loaded afresh from storage.
 */
#include "metagame/offers/ShowAllOffersToggle.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/Registration.h"
#include "metagame/offers/UserOffersConfig.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Toggle.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads into an object of its own, so the answer comes from what was saved and not from the
// records the toggle holds.
bool SavedShowAll() {
    Metagame::Offers::UserOffersConfig file;
    file.Load();
    return file.showAllOffers();
}

// The developers' toggle beside the scene's offers controller, whose window is a recorder the test opens.
TEST(ShowAllOffersToggle, AChangeIsStoredUnlessTheOffersWindowIsVisibleWhenItIsRefusedAndLogged) {
    Halvo::Testing::Scenario scenario;
    Metagame::Offers::RegisterTypes();
    auto records = std::make_unique<Metagame::Offers::UserOffersConfig>();
    Engine::SceneObject* offers = Engine::SceneObject::Create("Offers");
    auto* window = offers->AddComponent<Metagame::Offers::OffersWindowRecorder>();
    window->SetHoldsOpen(true);
    auto* controller = offers->AddComponent<Metagame::Offers::OffersController>();
    controller->SetViews(window, window, nullptr, nullptr, window);

    Engine::SceneObject* object = Engine::SceneObject::Create("Toggle");
    // Kept inactive while it is put together, so the toggle component has its records before it is
    // activated.
    object->SetActive(false);
    auto* toggle = object->AddComponent<Engine::UI::Toggle>();
    object->AddComponent<Metagame::Offers::ShowAllOffersToggle>()->SetOffersConfig(records.get());
    object->SetActive(true);
    EXPECT_FALSE(toggle->isOn()) << "the records' flag";

    window->Show(nullptr);
    Runtime::LogCapture log;
    toggle->SetIsOn(true);
    EXPECT_TRUE(
        log.Contains(Runtime::LogLevel::Error, "Please dont use ShowAllOffersToggle when Offers window is visible"));
    // A refusal must leave both the records in memory and the saved copy untouched.
    EXPECT_FALSE(records->showAllOffers());
    EXPECT_FALSE(SavedShowAll());

    window->Close();
    // Going off first makes the next line a real change to on, whichever state the refusal left
    // the toggle in.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(records->showAllOffers());
    EXPECT_TRUE(SavedShowAll()) << "stored in the user offer records";
}

} // namespace
