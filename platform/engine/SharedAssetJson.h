#pragma once

#include "platform/engine/AssetType.h"
#include "platform/engine/Object.h"
#include "platform/runtime/JsonFwd.h"

#include <functional>
#include <memory>
#include <string>

// File form of fields holding a value shared out of an asset (a sprite, a clip, a controller) rather than the asset
// itself: null for none, or an asset reference {"asset": name, "package": name} (see ObjectRefJson.h). The value
// built from the asset remembers the reference it was read from, so that writing it gives that reference again;
// a value made in code, which no file names, is written as null.

namespace Engine::Detail {

// Reads null (true, `asset` null, `address` empty) or a reference resolved as `type` (true, `asset` the asset, or
// null with `reason` when nothing is found). A value of another shape is false with `error`.
bool ReadSharedAssetReference(const Runtime::Json& in, const AssetType& type, AssetAddress& address, Object*& asset,
                              std::string& reason, std::string& error);
// "<what> '<name>' of package '<package>' is missing (<reason>)", for the caller's log line.
std::string MissingAssetMessage(const char* what, const AssetAddress& address, const std::string& reason);
// Keeps `reference` as the text of `value` while the value lives.
void RememberSharedAssetReference(const std::shared_ptr<const void>& value, const Runtime::Json& reference);
// The reference `value` was read from, or null.
void WriteSharedAssetReference(Runtime::Json& out, const void* value);

// The value an asset shares (null, with the reason, when it can't make one).
using ShareAsset = std::function<std::shared_ptr<const void>(Object& asset, std::string& reason)>;
// Reads null or a reference resolved as `type`, through `share`; a reference giving no value is logged as an
// error ("<what> '<name>' is missing (<reason>)") and read as null, so that the rest of the file still loads.
bool ReadSharedAsset(const Runtime::Json& in, const AssetType& type, const char* what, const ShareAsset& share,
                     std::string& error);

// The typed form: `share(Asset&, std::string& reason)` gives the std::shared_ptr<Value> of the asset.
template <class Asset, class Value, class Share>
bool ReadSharedAsset(const Runtime::Json& in, const AssetType& type, const char* what, Share share,
                     std::shared_ptr<Value>& value, std::string& error) {
    std::shared_ptr<Value> made;
    const ShareAsset erased = [&](Object& asset, std::string& reason) -> std::shared_ptr<const void> {
        made = share(static_cast<Asset&>(asset), reason);
        return made;
    };
    if (!ReadSharedAsset(in, type, what, erased, error))
        return false;
    value = std::move(made);
    return true;
}

} // namespace Engine::Detail
