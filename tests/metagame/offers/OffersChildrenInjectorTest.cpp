/*
 * Checks how one component hands a fixed series of services to the receivers in its object tree.
 * The fixture builds the tree from a template and places two probe components in it, which log
 * deliveries in a Trace. One Inject overload takes the services and passes them through the tree
 * at once; the other takes a transform and delivers to that branch alone, using what was given
 * before. The tests compare the logs, so the order of deliveries matters as much as the pointers.
 */
#include "metagame/offers/OffersChildrenInjector.h"
#include "metagame/offers/IChildrenInjector.h"

#include "core/patterns/IInject.h"
#include "data/models/GameProgressModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "tests/common/TestWorld.h"
#include "tests/metagame/offers/PrefabsTestSupport.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/SimpleDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Halvo::Game::Patterns::Injectors::IInject;
using Metagame::Offers::IChildrenInjector;
using Metagame::Offers::OffersChildrenInjector;
using Trace = std::vector<std::string>;

namespace {

// Records each service it takes by name, "none" for an absent one.
class Receiver final : public Engine::Component,
                       public IInject<UI::Dialogs::Fader*>,
                       public IInject<UI::Metagame::Windows::MainWindow::SimpleDialog*>,
                       public IInject<Metagame::StoreStatisticsModel*>,
                       public IInject<Metagame::GameProgressModel*>,
                       public IInject<IChildrenInjector*> {
public:
    void Inject(UI::Dialogs::Fader* fader) override { Record("fader", fader); }
    void Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog) override { Record("dialog", dialog); }
    void Inject(Metagame::StoreStatisticsModel* model) override { Record("store", model); }
    void Inject(Metagame::GameProgressModel* model) override { Record("progress", model); }
    // Keeps the pointer as well as the log entry, because the trace tells just present or absent
    // and the test also needs to know which injector was handed over.
    void Inject(IChildrenInjector* given) override {
        injector = given;
        Record("injector", given);
    }

    Trace received;
    IChildrenInjector* injector = nullptr;

private:
    // A null pointer still adds an entry, for example "dialog none", so a service delivered as
    // null can be told from one that was not delivered.
    void Record(std::string name, const void* reference) { received.push_back(reference ? name : name + " none"); }
};

// Takes exactly two of the services.
class TwoServices final : public Engine::Component,
                          public IInject<Metagame::GameProgressModel*>,
                          public IInject<Metagame::StoreStatisticsModel*> {
public:
    // Progress is declared before store here, the reverse of the order in which they arrive, so
    // the trace shows that the injector sets the order and not the receiver's declaration.
    void Inject(Metagame::GameProgressModel* model) override {
        progress = model;
        received.push_back("progress");
    }
    void Inject(Metagame::StoreStatisticsModel* model) override {
        store = model;
        received.push_back("store");
    }

    Metagame::GameProgressModel* progress = nullptr;
    Metagame::StoreStatisticsModel* store = nullptr;
    Trace received;
};

// The injector with the fader set and the dialog left out; receivers on its own object, an active child and a
// child under an inactive one.
constexpr std::string_view InjectorTemplate = R"({"objects": [{"name": "Offers", "components": [
    {"type": "OffersChildrenInjector", "id": 1, "fields": {"_fader": {"ref": 10}}},
    {"type": "OffersTestReceiver", "id": 2}], "children": [
    {"name": "Fader", "components": [{"type": "Fader", "id": 10}]},
    {"name": "Page", "components": [{"type": "OffersTestReceiver", "id": 3}, {"type": "OffersTestTwoServices", "id": 4}]},
    {"name": "Hidden", "active": false, "children": [
        {"name": "Deep", "components": [{"type": "OffersTestReceiver", "id": 5}, {"type": "OffersTestTwoServices", "id": 6}]}]}
]}]})";

class OffersChildrenInjectorTest : public ::testing::Test {
protected:
    // Both probe types have to be registered before the template is instantiated, since the
    // template names them by the strings given here.
    OffersChildrenInjectorTest() {
        Engine::ComponentRegistry::Register<Receiver>("OffersTestReceiver");
        Engine::ComponentRegistry::Register<TwoServices>("OffersTestTwoServices");
        root = Metagame::Offers::Testing::InstantiateTemplate(InjectorTemplate, proto);
    }

    Halvo::Testing::TestWorld world;
    // Filled by InstantiateTemplate and kept as a member, so the template lives as long as the
    // fixture.
    std::unique_ptr<Engine::Template> proto;
    Engine::SceneObject* root = nullptr;
    Metagame::StoreStatisticsModel store;
    Metagame::GameProgressModel progress;

    // Dereferences root without a check, which is why the tests assert that root is not null
    // before they call this or Child.
    OffersChildrenInjector& injector() const { return *root->GetComponent<OffersChildrenInjector>(); }
    // The path must exist in InjectorTemplate, as the result of Find is used unchecked.
    // "Hidden/Deep" resolves although Hidden is inactive.
    Engine::SceneObject& Child(std::string_view path) const { return root->transform().Find(path)->sceneObject(); }
};

} // namespace

TEST_F(OffersChildrenInjectorTest, ControllerServicesReachEveryComponentUnderItInTheInjectorsOrder) {
    ASSERT_NE(root, nullptr);
    injector().Inject(nullptr, &store, &progress, nullptr);

    // "dialog none" follows from the template, which sets _fader but no dialog; the injector
    // itself comes last.
    const Trace order{"fader", "dialog none", "store", "progress", "injector"};
    for (std::string_view path : {"", "Page", "Hidden/Deep"}) {
        SCOPED_TRACE(std::string(path));
        // The empty path stands for the injector's own object, so the receiver beside the injector
        // is covered too.
        auto& object = path.empty() ? *root : Child(path);
        auto* receiver = object.GetComponent<Receiver>();
        EXPECT_EQ(receiver->received, order);
        EXPECT_EQ(receiver->injector, static_cast<IChildrenInjector*>(&injector()));
    }
    for (std::string_view path : {"Page", "Hidden/Deep"}) {
        SCOPED_TRACE(std::string(path));
        auto* two = Child(path).GetComponent<TwoServices>();
        // Just the two services the component declares arrive, in the injector's order and with no
        // entries for the others.
        EXPECT_EQ(two->received, (Trace{"store", "progress"}));
        EXPECT_EQ(two->store, &store);
        EXPECT_EQ(two->progress, &progress);
    }
}

TEST_F(OffersChildrenInjectorTest, InjectingAComponentReachesOnlyItsHierarchyWithTheServicesKept) {
    ASSERT_NE(root, nullptr);
    injector().Inject(nullptr, &store, &progress, nullptr);
    auto* deep = Child("Hidden/Deep").GetComponent<TwoServices>();
    auto* page = Child("Page").GetComponent<TwoServices>();
    // Drops the entries left by the first injection, so that whatever is logged from here on comes
    // from the second call.
    deep->received.clear();
    page->received.clear();

    // No services are passed this time: Deep can receive store and progress only if the injector
    // kept them from the call above. Page is a sibling of Hidden and must stay untouched.
    injector().Inject(&Child("Hidden").transform());
    EXPECT_EQ(deep->received, (Trace{"store", "progress"}));
    EXPECT_TRUE(page->received.empty());
}

TEST_F(OffersChildrenInjectorTest, BeforeTheControllerGivesItsServicesTheyAreDeliveredAsNone) {
    ASSERT_NE(root, nullptr);
    // The fader is already there because the template sets it, while store and progress wait for
    // the controller and so arrive as null. Nothing is skipped: the trace has the same five
    // entries as after a full injection.
    injector().Inject(&Child("Page").transform());
    EXPECT_EQ(Child("Page").GetComponent<Receiver>()->received,
              (Trace{"fader", "dialog none", "store none", "progress none", "injector"}));
    // The root is the parent of Page, so delivery goes down from the given transform and not up.
    EXPECT_TRUE(root->GetComponent<Receiver>()->received.empty());
}
