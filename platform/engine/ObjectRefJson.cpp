/*
 * Turns object references into JSON and back. Reading goes through ResolveReference, which looks
 * up an id in the innermost ReferenceScope or asks Resources for an asset. Writing goes through
 * WriteReference, which tries the ids of the innermost WriteScope, then the text remembered from
 * reading the asset. The current scopes are per-thread pointers, so a scope serves only the thread
 * that installed it.
 */
#include "platform/engine/ObjectRefJson.h"

#include "platform/engine/AssetAddressJson.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/TypeName.h"

#include <cstdlib>
#include <memory>

namespace Engine::Detail {
namespace {

// Returned by reference so that a scope's constructor and destructor can replace the pointer; null
// means no scope is installed on this thread.
ReferenceScope*& CurrentScope() {
    static thread_local ReferenceScope* current = nullptr;
    return current;
}

WriteScope*& CurrentWriteScope() {
    static thread_local WriteScope* current = nullptr;
    return current;
}

// The text each asset was last read from, by instance id (never reused), so that writing a reference gives it
// back. A weak handle would keep the asset from UnloadUnusedAssets.
std::unordered_map<int, Runtime::Json>& ReadAssets() {
    static std::unordered_map<int, Runtime::Json> assets;
    return assets;
}

const char* ExpectedReference = "expected null, {\"ref\": id} or {\"asset\": name}";

Object* Fail(std::string reason, std::string& error) {
    FailReference(std::move(reason), error);
    return nullptr;
}

Object* ResolveLocal(const Runtime::Json& id, const ReferenceScope& scope, std::string& error) {
    if (!scope.locals())
        return Fail("a {\"ref\": id} reference needs a scene or template file", error);
    if (!id.is_number_integer())
        return Fail(std::string("ref: expected integer, got ") + id.type_name(), error);
    auto found = scope.locals()->find(id.get<std::int64_t>());
    if (found == scope.locals()->end())
        return Fail("no object or component has id " + id.dump() + " in this file", error);
    return found->second;
}

Object* ResolveAsset(const Runtime::Json& in, const AssetType* wanted, std::string& error) {
    AssetAddress address;
    std::string typeName;
    if (!ReadAssetTexts(in, address, typeName))
        return Fail("the asset, package and type of an asset reference are texts", error);
    const AssetType* type = wanted;
    // A type named in the text wins over the field's own, and an unknown name fails instead of
    // falling back to `wanted`.
    if (!typeName.empty() && !(type = Resources::FindType(typeName)))
        return Fail("unknown asset type '" + typeName + "'", error);
    if (!type)
        return Fail("the field's type doesn't say which asset to load: add \"type\" to the reference", error);
    std::string reason;
    Object* asset = Resources::Resolve(address, *type, reason);
    if (!asset)
        return Fail(reason, error);
    // Recorded only on success. When two texts lead to the same asset, WriteReference gives back
    // the one read last.
    ReadAssets().insert_or_assign(asset->GetInstanceID(), in);
    return asset;
}

} // namespace

// A missing key leaves its output as the caller set it; a value that is present but not text, null
// included, fails.
bool ReadAssetTexts(const Runtime::Json& in, AssetAddress& address, std::string& typeName) {
    auto text = [&](const char* key, std::string& out) {
        auto found = in.find(key);
        if (found == in.end())
            return true;
        if (!found->is_string())
            return false;
        out = found->get<std::string>();
        return true;
    };
    return text("asset", address.name) && text("package", address.package) && text("type", typeName);
}

ReferenceScope::ReferenceScope(const LocalObjects* locals)
    : _locals(locals)
    , _previous(CurrentScope()) {
    // The outer scope is already saved in _previous. If asset scope A opens inside scene scope S,
    // the end of A makes S current again, so scopes must end in reverse order of creation.
    CurrentScope() = this;
}

ReferenceScope::~ReferenceScope() {
    CurrentScope() = _previous;
}

ReferenceScope* ReferenceScope::Current() {
    return CurrentScope();
}

WriteScope::WriteScope(const LocalIds* ids)
    : _ids(ids)
    , _previous(CurrentWriteScope()) {
    CurrentWriteScope() = this;
}

WriteScope::~WriteScope() {
    CurrentWriteScope() = _previous;
}

WriteScope* WriteScope::Current() {
    return CurrentWriteScope();
}

void WriteReference(Runtime::Json& out, const Object* target) {
    out = nullptr;
    if (!target)
        return;
    WriteScope* scope = WriteScope::Current();
    if (scope && scope->ids()) {
        const LocalIds& ids = *scope->ids();
        auto found = ids.find(target);
        // If an unnumbered component sits on object 12, the result is {"ref": 12}; reading it back
        // picks that object's first component of the field's type.
        if (found == ids.end())
            if (const auto* component = dynamic_cast<const Component*>(target))
                found = ids.find(&component->sceneObject());
        if (found != ids.end()) {
            out = Runtime::Json::object();
            out["ref"] = found->second;
            return;
        }
    }
    auto& assets = ReadAssets();
    if (auto found = assets.find(target->GetInstanceID()); found != assets.end()) {
        out = found->second;
        return;
    }
    if (scope)
        scope->Fail("'" + target->name() + "' (" + TypeName(typeid(*target)) +
                    ") is neither in the file nor an asset read from one");
}

// Marks only the innermost scope: a bad reference inside a nested asset does not by itself mark
// the scene's scope. The false result lets a reader return this call directly.
bool FailReference(std::string reason, std::string& error) {
    if (auto* scope = ReferenceScope::Current())
        scope->MarkFailed();
    error = std::move(reason);
    return false;
}

Object* ResolveReference(const Runtime::Json& in, const AssetType* wanted, std::string& error) {
    ReferenceScope* scope = ReferenceScope::Current();
    if (!scope)
        return Fail("object references are read only from scene, template and asset files", error);
    if (!in.is_object())
        return Fail(std::string(ExpectedReference) + ", got " + in.type_name(), error);
    // An id takes precedence: {"ref": 3, "asset": "A"} is read as local id 3 and the asset is
    // ignored.
    if (auto id = in.find("ref"); id != in.end())
        return ResolveLocal(*id, *scope, error);
    if (in.contains("asset"))
        return ResolveAsset(in, wanted, error);
    return Fail(std::string(ExpectedReference) + ", got another object", error);
}

std::string TypeName(const std::type_info& type) {
    if (auto* component = ComponentRegistry::Find(std::type_index(type)))
        return component->name;
    if (auto* asset = Resources::FindType(std::type_index(type)))
        return asset->name;
    return Runtime::TypeName(type);
}

} // namespace Engine::Detail
