#pragma once

#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace Metagame {

// The saved keys of a model that this build's record doesn't list. Models whose owning features are not all built
// yet keep them, so that a state written by a fuller build (a user file, a legacy file, a cloud copy) loses nothing
// when it is read and written back. The keys live behind a pointer so that the models' headers don't need the
// parser; none kept is the empty object.
class OtherSavedKeys {
public:
    OtherSavedKeys();
    OtherSavedKeys(const OtherSavedKeys& other);
    OtherSavedKeys(OtherSavedKeys&& other) noexcept;
    OtherSavedKeys& operator=(const OtherSavedKeys& other);
    OtherSavedKeys& operator=(OtherSavedKeys&& other) noexcept;
    ~OtherSavedKeys();

    // An object of the kept keys by name.
    Runtime::Json& keys();
    const Runtime::Json& keys() const;

    bool operator==(const OtherSavedKeys& other) const;

private:
    std::unique_ptr<Runtime::Json> _keys;
};

namespace detail {

// The parts of the two forms below that handle the document, compiled once in OtherSavedKeys.cpp.
bool IsObject(const Runtime::Json& in);
// Makes `out` an empty object.
void StartObject(Runtime::Json& out);
// The member `name` of the object `out`, added as null when missing.
Runtime::Json& MemberOf(Runtime::Json& out, std::string_view name);
// Adds the kept keys the object doesn't hold yet, in their order.
void AddOtherKeys(Runtime::Json& out, const OtherSavedKeys& other);

// Reading an object over a model: every key of the object except the listed fields, above the keys kept before.
class OtherKeysReader {
public:
    OtherKeysReader(const Runtime::Json& in, const OtherSavedKeys& other);
    ~OtherKeysReader();
    OtherKeysReader(const OtherKeysReader&) = delete;
    OtherKeysReader& operator=(const OtherKeysReader&) = delete;

    // The object's value of a listed field, or none; the field is no other key.
    const Runtime::Json* Listed(std::string_view name);
    // The other keys become those read.
    void KeepIn(OtherSavedKeys& other);

private:
    const Runtime::Json& _in;
    OtherSavedKeys _kept;
};

} // namespace detail

// The record's listed fields in order, then the other keys as they were read.
template <Runtime::IsRecord T>
void WriteKeepingOtherKeys(Runtime::Json& out, const T& record, const OtherSavedKeys& other) {
    detail::StartObject(out);
    Runtime::ForEachField(record, [&](std::string_view name, const auto& member) {
        Runtime::WriteValue(detail::MemberOf(out, name), member);
    });
    detail::AddOtherKeys(out, other);
}

// Overwrites the listed fields the object names and keeps every other key; on false nothing of `other` changed.
template <Runtime::IsRecord T>
bool ReadKeepingOtherKeys(const Runtime::Json& in, T& record, OtherSavedKeys& other, std::string& error) {
    if (!detail::IsObject(in)) {
        error = "expected object";
        return false;
    }
    bool ok = true;
    detail::OtherKeysReader reader(in, other);
    Runtime::ForEachField(record, [&](std::string_view name, auto& member) {
        const Runtime::Json* found = reader.Listed(name);
        if (!ok || !found) {
            return;
        }
        std::string reason;
        if (!Runtime::ReadValue(*found, member, reason)) {
            error = std::string(name) + ": " + reason;
            ok = false;
        }
    });
    if (ok) {
        reader.KeepIn(other);
    }
    return ok;
}

} // namespace Metagame

// The JSON hooks of a model that keeps its other saved keys in a member `otherSavedKeys`. They are templates over
// the one model type so that only a unit reading or writing the model (which includes Json.h) compiles them.
#define HALVO_KEEP_OTHER_SAVED_KEYS(Model)                                                                             \
    template <std::same_as<Model> M> void WriteJsonValue(::Runtime::Json& out, const M& model) {                       \
        ::Metagame::WriteKeepingOtherKeys(out, model, model.otherSavedKeys);                                           \
    }                                                                                                                  \
    template <std::same_as<Model> M> bool ReadJsonValue(const ::Runtime::Json& in, M& model, std::string& error) {     \
        return ::Metagame::ReadKeepingOtherKeys(in, model, model.otherSavedKeys, error);                               \
    }
