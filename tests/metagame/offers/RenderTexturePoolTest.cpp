/*
 * Checks how a pool shares a short priority list of textures among more holders, and how views
 * pass their holder's texture on to a camera and an image. MoveOnTop puts one holder at the front
 * and then hands the textures out by position, so control runs from the pool through each holder's
 * textureChanged event to its view. Creating a holder hands out nothing by itself; a move has to
 * follow.
 */
#include "metagame/offers/RenderTexturePool.h"
#include "metagame/offers/RenderTextureView.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::Render::RenderTexture;
using Metagame::Offers::HeroView::RenderTextureHolder;
using Metagame::Offers::HeroView::RenderTexturePool;
using Metagame::Offers::HeroView::RenderTextureView;
using Textures = std::vector<std::shared_ptr<RenderTexture>>;

namespace {

class RenderTexturePoolTest : public ::testing::Test {
protected:
    RenderTexturePoolTest() {
        pool = Engine::SceneObject::Create("Pool")->AddComponent<RenderTexturePool>();
        // Two textures for up to three holders leave one holder without any. They are told apart
        // by pointer; the sizes play no part in the checks.
        pool->SetTexturesPriority({first, second});
    }

    // The result follows the order of the argument, so passing the pool's order gives the textures
    // by position.
    Textures Given(const std::vector<std::shared_ptr<RenderTextureHolder>>& holders) const {
        Textures textures;
        for (const auto& holder : holders)
            textures.push_back(holder->renderTexture());
        return textures;
    }

    Halvo::Testing::TestWorld world;
    std::shared_ptr<RenderTexture> first = std::make_shared<RenderTexture>(256, 256);
    std::shared_ptr<RenderTexture> second = std::make_shared<RenderTexture>(128, 128);
    RenderTexturePool* pool = nullptr;
};

} // namespace

TEST_F(RenderTexturePoolTest, MoveOnTopHandsTexturesByPositionAndNoneToHoldersPastTheEnd) {
    const auto a = pool->CreateHolder();
    const auto b = pool->CreateHolder();
    const auto c = pool->CreateHolder();
    EXPECT_EQ(Given({a, b, c}), (Textures{nullptr, nullptr, nullptr})) << "no texture before the first move";

    std::vector<std::pair<const RenderTextureHolder*, std::shared_ptr<RenderTexture>>> raised;
    // Declared after `raised`, so the subscriptions end first and no listener outlives the vector
    // it writes to.
    std::vector<Runtime::ScopedSubscription> subscriptions;
    for (const auto& holder : {a, b, c})
        subscriptions.push_back(holder->textureChanged.SubscribeScoped(
            [&raised, h = holder.get()](const std::shared_ptr<RenderTexture>& t) { raised.emplace_back(h, t); }));

    struct Step {
        std::shared_ptr<RenderTextureHolder> moved;
        std::vector<std::shared_ptr<RenderTextureHolder>> order;
    };
    // The pool starts as a, b, c. Moving c gives c, a, b; moving b gives b, c, a; moving b again
    // keeps that order but still raises the events; moving a gives a, b, c.
    const Step steps[] = {{c, {c, a, b}}, {b, {b, c, a}}, {b, {b, c, a}}, {a, {a, b, c}}};
    for (const Step& step : steps) {
        raised.clear();
        pool->MoveOnTop(step.moved);
        EXPECT_EQ(pool->holders(), step.order);
        // The first two positions get the textures in priority order, and the third holder loses
        // whatever it had.
        EXPECT_EQ(Given(step.order), (Textures{first, second, nullptr}));
        ASSERT_EQ(raised.size(), 3u) << "every holder hears its texture, also an unchanged one";
        for (std::size_t i = 0; i < raised.size(); ++i) {
            EXPECT_EQ(raised[i].first, step.order[i].get());
            EXPECT_EQ(raised[i].second, step.order[i]->renderTexture());
        }
    }
    EXPECT_EQ(pool->CreateHolder()->renderTexture(), nullptr) << "a new holder waits for the next move";
}

TEST_F(RenderTexturePoolTest, ViewsRenderIntoTheirHoldersTextureAndShowItInTheirRawImage) {
    // The parent stays inactive until the cameras and the pool are set, because a view takes its
    // holder from the pool when it is created on activation.
    auto* inactive = Engine::SceneObject::Create("Previews");
    inactive->SetActive(false);
    auto* cameraA = Engine::SceneObject::Create("CameraA", inactive)->AddComponent<Engine::Render::Camera>();
    auto* cameraB = Engine::SceneObject::Create("CameraB", inactive)->AddComponent<Engine::Render::Camera>();
    auto* imageA = Engine::SceneObject::Create("ImageA")->AddComponent<Engine::UI::RawImage>();
    auto* viewA = cameraA->sceneObject().AddComponent<RenderTextureView>();
    auto* viewB = cameraB->sceneObject().AddComponent<RenderTextureView>();
    viewA->SetCamera(cameraA);
    viewA->SetRenderTexturePool(pool);
    viewB->SetCamera(cameraB);
    viewB->SetRenderTexturePool(pool);
    inactive->SetActive(true);
    ASSERT_EQ(pool->holders().size(), 2u) << "each view took a holder when created";
    viewA->SetImage(imageA);
    EXPECT_EQ(imageA->texture(), nullptr);

    // B is raised, so it gets the first texture and A the second. A's image follows although A
    // itself was not moved.
    viewB->MoveOnTop();
    EXPECT_EQ(cameraB->targetTexture(), first);
    EXPECT_EQ(cameraA->targetTexture(), second);
    EXPECT_EQ(imageA->texture(), second);

    viewA->MoveOnTop();
    EXPECT_EQ(cameraA->targetTexture(), first);
    EXPECT_EQ(imageA->texture(), first);
    EXPECT_EQ(cameraB->targetTexture(), second);

    // This image arrives after the textures were handed out, so SetImage has to fill it without
    // waiting for another move.
    auto* imageB = Engine::SceneObject::Create("ImageB")->AddComponent<Engine::UI::RawImage>();
    viewB->SetImage(imageB);
    EXPECT_EQ(imageB->texture(), second) << "a new image shows the camera's current texture at once";

    // Switching the view off is passed on to the camera, which stops rendering until the view is
    // on again.
    viewA->SetActive(false);
    EXPECT_FALSE(cameraA->enabled());
    viewA->SetActive(true);
    EXPECT_TRUE(cameraA->enabled());
}
