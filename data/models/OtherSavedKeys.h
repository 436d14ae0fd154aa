#pragma once

#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame {

// The saved keys of a model that this build's record doesn't list. Models whose owning features are not all built
// yet keep them, so that a state written by a fuller build (a user file, a legacy file, a cloud copy) loses nothing
// when it is read and written back.
struct OtherSavedKeys {
    Runtime::Json keys = Runtime::Json::object();

    bool operator==(const OtherSavedKeys&) const = default;
};

// The record's listed fields in order, then the other keys as they were read.
template <Runtime::IsRecord T>
void WriteKeepingOtherKeys(Runtime::Json& out, const T& record, const OtherSavedKeys& other) {
    out = Runtime::Json::object();
    Runtime::ForEachField(record, [&](std::string_view name, const auto& member) {
        Runtime::WriteValue(out[std::string(name)], member);
    });
    for (const auto& [key, value] : other.keys.items()) {
        if (!out.contains(key)) {
            out[key] = value;
        }
    }
}

// Overwrites the listed fields the object names and keeps every other key; on false nothing of `other` changed.
template <Runtime::IsRecord T>
bool ReadKeepingOtherKeys(const Runtime::Json& in, T& record, OtherSavedKeys& other, std::string& error) {
    if (!in.is_object()) {
        error = "expected object";
        return false;
    }
    bool ok = true;
    Runtime::Json kept = other.keys;
    for (const auto& [key, value] : in.items()) {
        kept[key] = value;
    }
    Runtime::ForEachField(record, [&](std::string_view name, auto& member) {
        kept.erase(std::string(name));
        if (!ok) {
            return;
        }
        const auto found = in.find(std::string(name));
        if (found == in.end()) {
            return;
        }
        std::string reason;
        if (!Runtime::ReadValue(*found, member, reason)) {
            error = std::string(name) + ": " + reason;
            ok = false;
        }
    });
    if (ok) {
        other.keys = std::move(kept);
    }
    return ok;
}

} // namespace Metagame

// The JSON hooks of a model that keeps its other saved keys in a member `otherSavedKeys`.
#define HALVO_KEEP_OTHER_SAVED_KEYS(Model)                                                                             \
    inline void WriteJsonValue(::Runtime::Json& out, const Model& model) {                                             \
        ::Metagame::WriteKeepingOtherKeys(out, model, model.otherSavedKeys);                                           \
    }                                                                                                                  \
    inline bool ReadJsonValue(const ::Runtime::Json& in, Model& model, std::string& error) {                           \
        return ::Metagame::ReadKeepingOtherKeys(in, model, model.otherSavedKeys, error);                               \
    }
