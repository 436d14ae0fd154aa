#include "metagame/offers/OfferPageFactory.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/OffersChildrenInjector.h"

#include "core/patterns/IInject.h"
#include "data/models/StoreStatisticsModel.h"
#include "tests/common/TestWorld.h"
#include "tests/metagame/offers/PrefabsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Halvo::Game::Patterns::Injectors::IInject;
using Metagame::Offers::OfferPage;
using Metagame::Offers::OfferPageFactory;
using Metagame::Offers::OfferPageProtoFactory;
using Metagame::Offers::OffersChildrenInjector;
using Trace = std::vector<std::string>;

namespace {

// A page that records its creation hook and the store statistics it is given; `Awake` runs only on copies, as the
// template waits inactive.
class TestPage final : public OfferPage, public IInject<Metagame::StoreStatisticsModel*> {
public:
    void Inject(Metagame::StoreStatisticsModel* model) override {
        store = model;
        trace.push_back("inject");
    }
    void OnConfigure(const std::shared_ptr<Metagame::Offers::RuntimeOffer>&) override {}

    Metagame::StoreStatisticsModel* store = nullptr;
    Trace trace;

protected:
    void Awake() override { trace.push_back("awake"); }
};

class TestPageFactory final : public OfferPageFactory<TestPage> {};

// The factory under the injector, its template page (active itself) waiting under an inactive holder, and the
// place the carousel puts pages.
constexpr std::string_view OffersTemplate = R"({"objects": [{"name": "Offers", "components": [
    {"type": "OffersChildrenInjector", "id": 1}], "children": [
    {"name": "Factory", "components": [{"type": "OffersTestPageFactory", "id": 2, "fields": {"_proto": {"ref": 11}}}]},
    {"name": "Templates", "active": false, "children": [
        {"name": "HeroSet", "id": 10, "components": [{"type": "OffersTestPage", "id": 11}]}]},
    {"name": "Pages", "id": 20}
]}]})";

class OfferPageFactoryTest : public ::testing::Test {
protected:
    OfferPageFactoryTest() {
        Engine::ComponentRegistry::Register<TestPage>("OffersTestPage");
        Engine::ComponentRegistry::Register<TestPageFactory>("OffersTestPageFactory");
        root = Metagame::Offers::Testing::InstantiateTemplate(OffersTemplate, proto);
    }

    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> proto;
    Engine::SceneObject* root = nullptr;
    Metagame::StoreStatisticsModel store;
    OfferPageProtoFactory& factory() const { return *root->GetComponentInChildren<OfferPageProtoFactory>(); }
    Engine::Transform& pages() const { return *root->transform().Find("Pages"); }
    TestPage* templatePage() const { return root->transform().Find("Templates/HeroSet")->GetComponent<TestPage>(); }
};

} // namespace

TEST_F(OfferPageFactoryTest, APageIsACopyOfTheTemplateUnderTheParentInjectedAfterItsCreationHook) {
    ASSERT_NE(root, nullptr);
    // The controller's initialisation: the factory learns the injector, which also reaches the waiting template.
    root->GetComponent<OffersChildrenInjector>()->Inject(nullptr, &store, nullptr, nullptr);
    EXPECT_EQ(factory().prototype(), templatePage());
    EXPECT_EQ(templatePage()->trace, Trace{"inject"});

    OfferPage* made = factory().Create(&pages());
    auto* page = dynamic_cast<TestPage*>(made);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page, templatePage());
    EXPECT_EQ(page->transform().parent(), &pages());
    EXPECT_TRUE(page->sceneObject().activeInHierarchy());
    // The copy's fields come from the template; its services only from the injection that follows its creation.
    EXPECT_EQ(page->trace, (Trace{"awake", "inject"}));
    EXPECT_EQ(page->store, &store);
}

TEST_F(OfferPageFactoryTest, WithoutAnInjectorThePageIsMadeWithoutServices) {
    ASSERT_NE(root, nullptr);
    auto* page = dynamic_cast<TestPage*>(factory().Create(&pages()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->trace, Trace{"awake"});
    EXPECT_EQ(page->store, nullptr);
}
