#include "platform/render/SpriteJson.h"

#include "platform/engine/AssetAddressJson.h"
#include "platform/engine/Resources.h"
#include "platform/render/SpriteAsset.h"
#include "platform/runtime/Log.h"

namespace Engine::Render {

namespace {

constexpr float PlaceholderPixels = 100.0f;

std::shared_ptr<Sprite> Placeholder(const std::string& name) {
    auto sprite =
        Sprite::Create(nullptr, {0.0f, 0.0f, PlaceholderPixels, PlaceholderPixels}, {0.5f, 0.5f}, PlaceholderPixels);
    sprite->SetName(name);
    return sprite;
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
    return true;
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

} // namespace Engine::Render
