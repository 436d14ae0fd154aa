/*
 * Checks what a sprite wrapper hands out before and after its full asset arrives. Setters and
 * images first receive the low sprite, and SetSprite then passes the full one to those still
 * waiting. Sprites are compared by pointer, so the two fixture sprites must be distinct objects.
 */
#include "data/tables/LoaderWrapper.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

using Engine::Render::Sprite;

std::shared_ptr<Sprite> MakeSprite(const char* name) {
    auto sprite = Sprite::Create(std::make_shared<Engine::Render::Texture2D>(name, 4, 4), {0, 0, 4, 4});
    return sprite;
}

class LoaderWrapperTest : public testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    const std::shared_ptr<Sprite> low = MakeSprite("low");
    const std::shared_ptr<Sprite> full = MakeSprite("full");
};

TEST_F(LoaderWrapperTest, ASetterGetsTheLowAssetNowAndTheFullOneOnceWhenItArrives) {
    SpriteLoaderWrapper wrapper(low);
    std::vector<std::shared_ptr<Sprite>> seen;
    wrapper.SpriteSetter([&](const std::shared_ptr<Sprite>& sprite) { seen.push_back(sprite); });
    // A null setter is accepted and must add no entry to seen.
    wrapper.SpriteSetter(nullptr);
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Sprite>>{low}));
    EXPECT_EQ(wrapper.GetSprite(), low);

    wrapper.SetSprite(full);
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Sprite>>{low, full}));
    EXPECT_EQ(wrapper.GetSprite(), full);

    // The first SetSprite released the waiting setter, so seen stays at two. The wrapper still
    // takes this sprite, which is why the setter added below receives low and not full.
    wrapper.SetSprite(low);
    EXPECT_EQ(seen.size(), 2u) << "a second full asset calls nobody";

    wrapper.SpriteSetter([&](const std::shared_ptr<Sprite>& sprite) { seen.push_back(sprite); });
    EXPECT_EQ(seen.back(), low) << "once a full asset is set, setters get only it";
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LoaderWrapperTest, AnImageShowsTheLowSpriteAndLaterTheFullOneOnlyWhileItExists) {
    auto* kept = Engine::SceneObject::Create("kept")->AddComponent<Engine::UI::Image>();
    auto* gone = Engine::SceneObject::Create("gone")->AddComponent<Engine::UI::Image>();
    SpriteLoaderWrapper wrapper(low);
    wrapper.IconSetter(kept);
    wrapper.IconSetter(gone);
    wrapper.IconSetter(nullptr);
    EXPECT_EQ(kept->sprite(), low);
    EXPECT_EQ(gone->sprite(), low);

    // Destroyed while the wrapper is still waiting to serve it, so SetSprite must pass over it.
    // The pointer gone must not be read from here on.
    Engine::Object::DestroyImmediate(&gone->sceneObject());
    wrapper.SetSprite(full);
    EXPECT_EQ(kept->sprite(), full);

    auto* late = Engine::SceneObject::Create("late")->AddComponent<Engine::UI::Image>();
    wrapper.IconSetter(late);
    EXPECT_EQ(late->sprite(), full);
}

TEST_F(LoaderWrapperTest, AWrapperOverNothingServesNothing) {
    SpriteLoaderWrapper wrapper(static_cast<Engine::Render::SpriteAsset*>(nullptr));
    EXPECT_EQ(wrapper.GetSprite(), nullptr);
    auto* image = Engine::SceneObject::Create("image")->AddComponent<Engine::UI::Image>();
    // Starting from a visible sprite proves that IconSetter clears the image, not merely that it
    // leaves an empty one alone.
    image->SetSprite(full);
    wrapper.IconSetter(image);
    EXPECT_EQ(image->sprite(), nullptr) << "the image shows what the wrapper has, nothing";
}

} // namespace
} // namespace Metagame::MetagameTablesData
