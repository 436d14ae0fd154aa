#pragma once

#include "platform/engine/AssetType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/JsonFwd.h"

#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Reference fields. A component or data asset refers to other objects with ObjectRef<T> members listed in its
// HALVO_FIELDS; in a file such a field holds
//   null                                     no object;
//   {"ref": 12}                              the object or component with "id": 12 in the same scene or template
//                                            file; an object id fills a component-typed field with the object's
//                                            first component of that type (ObjectRef<Transform>: its transform);
//   {"asset": "Halvo.Ads/HalvoAdsConfig"}    an asset, through the asset resolver (see Resources.h), with an
//                                            optional "package" (default: the default package) and "type" (an
//                                            asset type name, needed when T can't be loaded itself, e.g. Object).
// Local references resolve while the file's fields are read, which starts once its whole object tree exists.
// Reading the fields of a scene, template or data asset installs a ReferenceScope; anywhere else a reference
// field fails to read.
// Writing a reference gives the same forms: {"ref": id} for an object the current WriteScope numbers (a component
// it doesn't number is written as its object), the asset text it was read from for an asset, else null with
// the scope marked failed.

namespace Engine {
namespace Detail {

using LocalObjects = std::unordered_map<std::int64_t, Object*>;

// The objects of the file being read, by local id. Scopes nest: an asset loaded while a scene is read reads
// its own references.
class ReferenceScope {
public:
    // Without locals: an asset file, which can only refer to assets.
    explicit ReferenceScope(const LocalObjects* locals = nullptr);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

    static ReferenceScope* Current();
    const LocalObjects* locals() const { return _locals; }
    // Set when a reference of this scope failed, so that the reader can tell a bad reference from a bad value.
    bool failed() const { return _failed; }
    void MarkFailed() { _failed = true; }

private:
    const LocalObjects* _locals;
    ReferenceScope* _previous;
    bool _failed = false;
};

using LocalIds = std::unordered_map<const Object*, std::int64_t>;

// The ids of the file being written, by object or component. Without ids only asset references can be written.
class WriteScope {
public:
    explicit WriteScope(const LocalIds* ids = nullptr);
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    static WriteScope* Current();
    const LocalIds* ids() const { return _ids; }
    // The references that could only be written as null, one reason each.
    const std::vector<std::string>& failures() const { return _failures; }
    void Fail(std::string reason) { _failures.push_back(std::move(reason)); }

private:
    const LocalIds* _ids;
    WriteScope* _previous;
    std::vector<std::string> _failures;
};

// The stored form of a reference to `target` (see above).
void WriteReference(Runtime::Json& out, const Object* target);

// The object a reference names; nullptr with the reason (and the scope marked failed) when there is none.
// `wanted` is the field's own asset type, or nullptr when the field's type can't be loaded by itself.
Object* ResolveReference(const Runtime::Json& in, const AssetType* wanted, std::string& error);
// A failed reference that ResolveReference did not see (a found object of the wrong type).
bool FailReference(std::string reason, std::string& error);
// The registered name of a component or asset type, else the C++ name.
std::string TypeName(const std::type_info& type);

} // namespace Detail

// AssetTypeOf is defined with the asset cache (Resources.h): a unit that reads reference fields includes it, as
// ComponentRegistration.h does.
template <class T> bool ReadJsonValue(const Runtime::Json& in, ObjectRef<T>& value, std::string& error) {
    if (Runtime::IsNull(in)) {
        value.Reset();
        return true;
    }
    const AssetType* wanted = nullptr;
    if constexpr (LoadableAsset<T>)
        wanted = &AssetTypeOf<T>();
    Object* found = Detail::ResolveReference(in, wanted, error);
    if (!found)
        return false;
    T* typed = dynamic_cast<T*>(found);
    if constexpr (std::derived_from<T, Component> || !std::derived_from<T, Object>) {
        if (auto* object = dynamic_cast<SceneObject*>(found); !typed && object)
            typed = object->GetComponent<T>();
    }
    if (!typed)
        return Detail::FailReference("the reference is a " + Detail::TypeName(typeid(*found)) + ", expected " +
                                         Detail::TypeName(typeid(T)),
                                     error);
    value = ObjectRef<T>(typed);
    return true;
}

template <class T> void WriteJsonValue(Runtime::Json& out, const ObjectRef<T>& value) {
    const Object* target = nullptr;
    if (T* pointer = value.Get()) {
        if constexpr (std::derived_from<T, Object>)
            target = pointer;
        else
            target = dynamic_cast<const Object*>(pointer);
    }
    Detail::WriteReference(out, target);
}

} // namespace Engine
