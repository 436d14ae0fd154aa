/*
 * Checks that the preview service turns its camera on and off, shows the one character whose key
 * is set, and passes equipment to it. A test sets the key first and then calls SetEnabled or
 * EquipHero, since both act on the current key. Alesha's view can be dressed; Rashid's is the
 * plain base type.
 */
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/OfferItem.h"

#include "platform/render/Camera.h"
#include "tests/metagame/offers/HeroViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using Metagame::Offers::HeroRenderTextureService;
using Metagame::Offers::HeroRenderTextureViewBase;

namespace {

// The preview camera, Alesha dressed by her view and a plain character "Rashid" that takes no equipment.
class HeroRenderTextureServiceTest : public HeroViewTesting::HeroViewFixture {
protected:
    HeroRenderTextureServiceTest() {
        Wake();
        camera = Engine::SceneObject::Create("PreviewCamera")->AddComponent<Engine::Render::Camera>();
        rashidObject = Engine::SceneObject::Create("Rashid", root);
        rashid = root->AddComponent<HeroRenderTextureViewBase>();
        rashid->SetHeroKey("Rashid");
        rashid->SetHero(rashidObject);
        service = Engine::SceneObject::Create("Service")->AddComponent<HeroRenderTextureService>();
        service->SetCamera(camera);
        // The empty entry between the two views makes every search for Rashid or an unknown key
        // pass over a null.
        service->SetHeroes({view, nullptr, rashid});
    }

    Engine::Render::Camera* camera = nullptr;
    Engine::SceneObject* rashidObject = nullptr;
    HeroRenderTextureViewBase* rashid = nullptr;
    HeroRenderTextureService* service = nullptr;
};

} // namespace

TEST_F(HeroRenderTextureServiceTest, SetEnabledRunsTheCameraAndShowsOnlyTheCharacterOfTheKey) {
    struct Case {
        const char* key;
        bool enabled;
        bool alesha;
        bool rashid;
        HeroRenderTextureViewBase* found;
    };
    // Keys match by exact case, so "alesha" finds nothing. Switching off hides Alesha, yet her
    // view is still found by its key.
    const Case cases[] = {
        {"Alesha", true, true, false, view},     {"Rashid", true, false, true, rashid},
        {"Alesha", false, false, false, view},   {"Nobody", true, false, false, nullptr},
        {"alesha", true, false, false, nullptr},
    };
    // One service runs through all rows, so each row also has to undo the one before: turning
    // Rashid on must hide Alesha.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.enabled ? " on" : " off"));
        service->SetHeroKey(c.key);
        service->SetEnabled(c.enabled);
        EXPECT_EQ(camera->enabled(), c.enabled);
        EXPECT_EQ(heroObject->activeSelf(), c.alesha);
        EXPECT_EQ(rashidObject->activeSelf(), c.rashid);
        EXPECT_EQ(service->GetRenderTextureView(), c.found);
    }
}

TEST_F(HeroRenderTextureServiceTest, EquipHeroDressesOnlyAHeroViewOfTheKey) {
    service->SetHeroKey("Alesha");
    service->EquipHero({{"alesha_sword", 1}});
    EXPECT_EQ(view->lastSkins(), (std::vector<std::string>{"Weapon", "Boots"}));

    for (const char* key : {"Rashid", "Nobody"}) {
        SCOPED_TRACE(key);
        service->SetHeroKey(key);
        service->EquipHero({{"alesha_armor", 1}});
        // The armour would have given "Cuirass" and "Boots"; the unchanged sword result shows that
        // Alesha was not dressed under another key.
        EXPECT_EQ(view->lastSkins(), (std::vector<std::string>{"Weapon", "Boots"}));
    }
}
