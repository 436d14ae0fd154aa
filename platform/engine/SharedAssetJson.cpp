/*
 * Turns asset references in JSON into shared values and remembers which reference each value came
 * from. ReadSharedAsset resolves the reference, lets the caller's share function make the value
 * and records the pair in a table keyed by the value's address. WriteSharedAssetReference looks
 * the address up there to give the same reference back. The table holds weak handles, so it keeps
 * no value alive.
 */
#include "platform/engine/SharedAssetJson.h"

#include "platform/engine/AssetAddressJson.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <unordered_map>

namespace Engine::Detail {

namespace {

// The weak handle tells a live value from a later one that took its address.
struct ReadValue {
    std::weak_ptr<const void> value;
    Runtime::Json text;
};

std::unordered_map<const void*, ReadValue>& ReadValues() {
    static std::unordered_map<const void*, ReadValue> values;
    return values;
}

} // namespace

bool ReadSharedAssetReference(const Runtime::Json& in, const AssetType& type, AssetAddress& address, Object*& asset,
                              std::string& reason, std::string& error) {
    asset = nullptr;
    address = {};
    if (in.is_null())
        return true;
    std::string typeName;
    if (!in.is_object() || !in.contains("asset") || !ReadAssetTexts(in, address, typeName)) {
        error = "expected null or {\"asset\": name, \"package\": name} of a " + type.name + ", got " +
                (in.is_object() ? "another object" : in.type_name());
        return false;
    }
    Object* found = Resources::Resolve(address, type, reason);
    // The type must match exactly: an asset of a derived class is turned down with a reason,
    // though the read still returns true.
    if (found && std::type_index(typeid(*found)) == type.type)
        asset = found;
    else if (found)
        reason = "it is not a " + type.name + " asset";
    return true;
}

std::string MissingAssetMessage(const char* what, const AssetAddress& address, const std::string& reason) {
    const std::string package = address.package.empty() ? std::string() : " of package '" + address.package + "'";
    return std::string(what) + " '" + address.name + "'" + package + " is missing (" + reason + ")";
}

void RememberSharedAssetReference(const std::shared_ptr<const void>& value, const Runtime::Json& reference) {
    if (!value)
        return;
    auto& values = ReadValues();
    // Dropping the freed values whenever the table has doubled keeps reads linear.
    static std::size_t pruneAt = 64;
    if (values.size() >= pruneAt) {
        std::erase_if(values, [](const auto& entry) { return entry.second.value.expired(); });
        // If 50 of 64 entries are still alive, the next prune waits for 100; if 20 are, it stays
        // at 64.
        pruneAt = std::max<std::size_t>(64, values.size() * 2);
    }
    values.insert_or_assign(value.get(), ReadValue{value, reference});
}

void WriteSharedAssetReference(Runtime::Json& out, const void* value) {
    out = nullptr;
    if (!value)
        return;
    auto& values = ReadValues();
    // An expired handle locks to null, which can't equal value here, so an entry left by a freed
    // value at this address gives null.
    if (auto found = values.find(value); found != values.end() && found->second.value.lock().get() == value)
        out = found->second.text;
}

bool ReadSharedAsset(const Runtime::Json& in, const AssetType& type, const char* what, const ShareAsset& share,
                     std::string& error) {
    AssetAddress address;
    Object* asset = nullptr;
    std::string reason;
    if (!ReadSharedAssetReference(in, type, address, asset, reason, error))
        return false;
    if (in.is_null())
        return true;
    // When no asset was found, share is not called and the reason from resolving is the one
    // logged.
    std::shared_ptr<const void> value = asset ? share(*asset, reason) : nullptr;
    if (!value)
        Runtime::Log::Error(MissingAssetMessage(what, address, reason));
    RememberSharedAssetReference(value, in);
    return true;
}

} // namespace Engine::Detail
