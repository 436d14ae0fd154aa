/*
 * Checks that the map scene carries the character previews which offer pages show. A key chooses
 * one view in the preview service, and enabling the service then acts on that view and on the
 * single preview camera. The camera draws into a texture handed out by a pool, and an injector
 * passes the service on to the pages below it.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/patterns/IInject.h"
#include "game/presentation/Registration.h"
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/HeroRenderTextureView.h"
#include "metagame/offers/OffersChildrenInjector.h"
#include "metagame/offers/PlayerHelperRenderTextureView.h"
#include "metagame/offers/RenderTexturePool.h"
#include "metagame/offers/RenderTextureView.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Metagame::Offers::HeroRenderTextureService;

// Takes the preview service as an offer page does.
class PreviewPage final : public Engine::Component,
                          public Halvo::Game::Patterns::Injectors::IInject<HeroRenderTextureService*> {
public:
    // Only keeps the pointer, so the test can compare it with the service found in the scene.
    void Inject(HeroRenderTextureService* service) override { given = service; }
    HeroRenderTextureService* given = nullptr;
    HALVO_FIELDS(PreviewPage)
};

// The sample map scene over the packed content, for a player past the first story mission.
class MapHeroPreviewTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapHeroPreviewTest() {
        PackedMapContent();
        // The component exists only in this test, so it is registered before the test adds it to a
        // scene object.
        Engine::ComponentRegistry::Register<PreviewPage>("MapHeroPreviewTestPage");
        Player({"01_001_Mission"});
        LoadingWindow();
    }

    template <class T> static T* Only() {
        // A wrong count is reported, but the first object found is still returned. With none the
        // result is null, which callers have to check.
        const auto found = Engine::Object::FindObjectsOfType<T>(true);
        EXPECT_EQ(found.size(), 1u) << "one of a kind in the map scene";
        return found.empty() ? nullptr : found[0];
    }
};

} // namespace

TEST_F(MapHeroPreviewTest, TheMapHoldsAPreviewOfEachHeroAndTheHelperThatOfferPagesReceive) {
    // The scene is loaded directly, and one frame runs before its objects are looked up.
    Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
    scenario.Tick();
    auto* service = Only<HeroRenderTextureService>();
    ASSERT_NE(service, nullptr);
    auto* camera = Only<Metagame::Offers::HeroView::RenderTextureView>();
    ASSERT_NE(camera, nullptr);
    auto* previewCamera = camera->GetComponent<Engine::Render::Camera>();
    ASSERT_NE(previewCamera, nullptr);
    EXPECT_FALSE(previewCamera->enabled()) << "off until a page shows a character";

    struct Case {
        const char* key;
        Metagame::HeroType hero;
    };
    for (const Case& c : {Case{"Alesha", Metagame::HeroType::Alesha}, Case{"Dobrynya", Metagame::HeroType::Dobrynya},
                          Case{"Ilya", Metagame::HeroType::Ilya}}) {
        SCOPED_TRACE(c.key);
        // The key must be set first, because the view returned below and the effect of SetEnabled
        // both follow the current key.
        service->SetHeroKey(c.key);
        auto* view = dynamic_cast<Metagame::Offers::HeroRenderTextureView*>(service->GetRenderTextureView());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->skeletonDataCopy(), nullptr) << "the model runs on the view's own copy";
        service->SetEnabled(true);
        EXPECT_TRUE(previewCamera->enabled());
        EXPECT_TRUE(view->hero()->activeSelf());
        // Wearing nothing does not mean an empty skin list: Boots remains.
        view->Equip({});
        EXPECT_EQ(view->lastSkins(), std::vector<std::string>{"Boots"});
        // Switching off ends each pass, so the next hero starts from a disabled preview and its
        // own SetEnabled is what turns the camera on.
        service->SetEnabled(false);
        EXPECT_FALSE(view->hero()->activeSelf());
    }
    // The helper has a view class of its own, so the cast tells it apart from the heroes' views.
    service->SetHeroKey("PlayerHelper");
    EXPECT_NE(dynamic_cast<Metagame::Offers::PlayerHelperRenderTextureView*>(service->GetRenderTextureView()), nullptr);
    // An unknown key gives no view at all; the helper's view chosen just before is not kept.
    service->SetHeroKey("Nobody");
    EXPECT_EQ(service->GetRenderTextureView(), nullptr);

    auto* pool = Only<Metagame::Offers::HeroView::RenderTexturePool>();
    ASSERT_NE(pool, nullptr);
    // Two textures but one holder: the pool has room for a second view besides the camera's.
    ASSERT_EQ(pool->texturesPriority().size(), 2u);
    EXPECT_EQ(pool->holders().size(), 1u) << "the camera's view took its place";
    // Moving to the top gives the view the first texture in the priority list, index 0.
    camera->MoveOnTop();
    EXPECT_EQ(previewCamera->targetTexture(), pool->texturesPriority()[0]);

    auto* injector = Only<Metagame::Offers::OffersChildrenInjector>();
    ASSERT_NE(injector, nullptr);
    // The page is created below the injector's own object and then handed over by hand. It must
    // receive the very service that the scene holds.
    auto* page = Engine::SceneObject::Create("Page", &injector->sceneObject())->AddComponent<PreviewPage>();
    injector->Inject(page);
    EXPECT_EQ(page->given, service);
}
