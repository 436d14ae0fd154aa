/*
 * Reads sprite fields from asset references and writes them back as references. Both read
 * overloads go through Read, which resolves the reference, has Load turn the asset into a sprite
 * or a placeholder, and then remembers the reference for that sprite. Both write overloads go
 * through Write, which hands over the bare pointer.
 */
#include "platform/render/SpriteJson.h"

#include "platform/engine/AssetAddressJson.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/render/SpriteAsset.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace Engine::Render {

namespace {

// Serves as both the side of the rect and the pixels per unit, so the placeholder measures 100 /
// 100 = 1 unit.
constexpr float PlaceholderPixels = 100.0f;

std::shared_ptr<Sprite> Placeholder(const std::string& name) {
    auto sprite =
        Sprite::Create(nullptr, {0.0f, 0.0f, PlaceholderPixels, PlaceholderPixels}, {0.5f, 0.5f}, PlaceholderPixels);
    sprite->SetName(name);
    return sprite;
}

std::shared_ptr<Sprite> Load(const AssetAddress& address, Object* found, std::string reason) {
    // The cast gives null both for no object and for one of another type, so either ends at the
    // placeholder.
    auto* asset = dynamic_cast<SpriteAsset*>(found);
    if (asset && asset->sprite())
        return asset->sprite();
    // The asset was found but builds no sprite, so the reason from the lookup does not apply.
    if (asset)
        reason = "its sizes make no sprite";
    Runtime::Log::Error(Detail::MissingAssetMessage("sprite", address, reason) + "; drawing a placeholder");
    return Placeholder(address.name);
}

bool Read(const Runtime::Json& in, std::shared_ptr<Sprite>& value, std::string& error) {
    AssetAddress address;
    Object* found = nullptr;
    std::string reason;
    if (!Detail::ReadSharedAssetReference(in, AssetTypeOf<SpriteAsset>(), address, found, reason, error))
        return false;
    // Has to come before Load, which would log an error and make a placeholder for a field that is
    // meant to be empty.
    if (in.is_null()) {
        value.reset();
        return true;
    }
    value = Load(address, found, std::move(reason));
    // Placeholders are remembered too, so saving a file whose art is missing keeps its reference.
    Detail::RememberSharedAssetReference(value, in);
    return true;
}

void Write(Runtime::Json& out, const Sprite* sprite) {
    Detail::WriteSharedAssetReference(out, sprite);
}

} // namespace

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Sprite>& value, std::string& error) {
    return Read(in, value, error);
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const Sprite>& value, std::string& error) {
    // Read into a local first, so the caller's value is untouched when reading fails.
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
