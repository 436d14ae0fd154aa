#include "platform/render/SpriteJson.h"

#include "platform/engine/AssetAddressJson.h"
#include "platform/runtime/Json.h"
#include "platform/engine/Resources.h"
#include "platform/render/SpriteAsset.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <unordered_map>

namespace Engine::Render {

namespace {

constexpr float PlaceholderPixels = 100.0f;

std::shared_ptr<Sprite> Placeholder(const std::string& name) {
    auto sprite =
        Sprite::Create(nullptr, {0.0f, 0.0f, PlaceholderPixels, PlaceholderPixels}, {0.5f, 0.5f}, PlaceholderPixels);
    sprite->SetName(name);
    return sprite;
}

// The reference each sprite was read from; the weak handle tells a live sprite from a later one at its address.
struct ReadSprite {
    std::weak_ptr<const Sprite> sprite;
    Runtime::Json text;
};

std::unordered_map<const Sprite*, ReadSprite>& ReadSprites() {
    static std::unordered_map<const Sprite*, ReadSprite> sprites;
    return sprites;
}

std::shared_ptr<Sprite> Load(const AssetAddress& address) {
    std::string reason;
    Object* found = Resources::Resolve(address, AssetTypeOf<SpriteAsset>(), reason);
    auto* asset = dynamic_cast<SpriteAsset*>(found);
    if (asset && asset->sprite())
        return asset->sprite();
    if (asset)
        reason = "its sizes make no sprite";
    else if (found)
        reason = "it is not a Sprite asset";
    const std::string package = address.package.empty() ? std::string() : " of package '" + address.package + "'";
    Runtime::Log::Error("sprite '" + address.name + "'" + package + " is missing (" + reason +
                        "); drawing a placeholder");
    return Placeholder(address.name);
}

bool Read(const Runtime::Json& in, std::shared_ptr<Sprite>& value, std::string& error) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    AssetAddress address;
    std::string type;
    if (!in.is_object() || !in.contains("asset") || !Detail::ReadAssetTexts(in, address, type)) {
        error = std::string("expected null or {\"asset\": name, \"package\": name} of a Sprite, got ") +
                (in.is_object() ? "another object" : in.type_name());
        return false;
    }
    value = Load(address);
    auto& sprites = ReadSprites();
    // Dropping the freed sprites whenever the table has doubled keeps reads linear.
    static std::size_t pruneAt = 64;
    if (sprites.size() >= pruneAt) {
        std::erase_if(sprites, [](const auto& entry) { return entry.second.sprite.expired(); });
        pruneAt = std::max<std::size_t>(64, sprites.size() * 2);
    }
    sprites.insert_or_assign(value.get(), ReadSprite{value, in});
    return true;
}

void Write(Runtime::Json& out, const Sprite* sprite) {
    out = nullptr;
    if (!sprite)
        return;
    auto& sprites = ReadSprites();
    if (auto found = sprites.find(sprite); found != sprites.end() && found->second.sprite.lock().get() == sprite)
        out = found->second.text;
}

} // namespace

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Sprite>& value, std::string& error) {
    return Read(in, value, error);
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const Sprite>& value, std::string& error) {
    std::shared_ptr<Sprite> read;
    if (!Read(in, read, error))
        return false;
    value = std::move(read);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Sprite>& value) {
    Write(out, value.get());
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const Sprite>& value) {
    Write(out, value.get());
}

} // namespace Engine::Render
