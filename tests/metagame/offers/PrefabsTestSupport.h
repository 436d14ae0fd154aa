#pragma once

#include "metagame/offers/IChildrenInjector.h"
#include "metagame/offers/PrefabsFactory.h"
#include "metagame/offers/PrefabsPool.h"
#include "metagame/offers/PrefabsPoolCache.h"
#include "metagame/offers/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Template.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers::Testing {

// A pooled view.
class View final : public Engine::Component {};

class ViewFactory final : public PrefabsFactory<View> {};

// Records the copies its hooks see, in order.
class ViewPool final : public PrefabsPool<ViewFactory, View> {
public:
    std::vector<View*> gets;
    std::vector<View*> returns;

protected:
    void OnGetInstance(View* instance) override { gets.push_back(instance); }
    void OnReturnInstance(View* instance) override { returns.push_back(instance); }
};

class ViewCache final : public PrefabsPoolCache<ViewPool, ViewFactory, View> {};

// Records the components it is asked to inject.
class InjectorDouble final : public IChildrenInjector {
public:
    void Inject(Engine::Component* component) override { injected.push_back(component); }
    std::vector<Engine::Component*> injected;
};

// Registers the offers' types, reads `text` as a template into `held` and makes one copy of it; null when the text
// does not read. A test registers its own types first.
inline Engine::SceneObject* InstantiateTemplate(std::string_view text, std::unique_ptr<Engine::Template>& held) {
    Metagame::Offers::RegisterTypes();
    auto read = Engine::Template::Read(text, "Offers.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    if (!read.Ok())
        return nullptr;
    held = std::move(read).value();
    return Engine::Object::Instantiate(held.get());
}

// The reward window's views as the scene holds them: the template waiting in an inactive holder, the place copies
// go, the hidden purgatory, the factory, a pool of `capacity` and a cache over it.
class PrefabsFixture : public ::testing::Test {
protected:
    explicit PrefabsFixture(int capacity = 3) {
        Engine::ComponentRegistry::Register<View>("OffersTestView");
        Engine::ComponentRegistry::Register<ViewFactory>("OffersTestViewFactory");
        Engine::ComponentRegistry::Register<ViewPool>("OffersTestViewPool");
        Engine::ComponentRegistry::Register<ViewCache>("OffersTestViewCache");
        const std::string text = R"({"objects": [{"name": "Rewards", "children": [
            {"name": "Templates", "active": false, "children": [
                {"name": "View", "components": [{"type": "OffersTestView", "id": 11}]}]},
            {"name": "Content", "id": 20},
            {"name": "Purgatory", "id": 30, "active": false},
            {"name": "Views", "components": [
                {"type": "OffersTestViewFactory", "id": 40, "fields": {"_proto": {"ref": 11}, "_parent": {"ref": 20}}},
                {"type": "OffersTestViewPool", "id": 41,
                 "fields": {"_factory": {"ref": 40}, "_capacity": )" +
                                 std::to_string(capacity) + R"(, "_purgatory": {"ref": 30}}},
                {"type": "OffersTestViewCache", "id": 42, "fields": {"_prefabsPool": {"ref": 41}}}]}
        ]}]})";
        root = InstantiateTemplate(text, _template);
    }

    Engine::Transform& Place(std::string_view path) const { return *root->transform().Find(path); }
    ViewFactory& factory() const { return *root->GetComponentInChildren<ViewFactory>(); }
    ViewPool& pool() const { return *root->GetComponentInChildren<ViewPool>(); }
    ViewCache& cache() const { return *root->GetComponentInChildren<ViewCache>(); }
    // The views waiting under the purgatory, in child order.
    std::vector<View*> Waiting() const { return Place("Purgatory").GetComponentsInChildren<View>(true); }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = nullptr;

private:
    std::unique_ptr<Engine::Template> _template;
};

} // namespace Metagame::Offers::Testing
