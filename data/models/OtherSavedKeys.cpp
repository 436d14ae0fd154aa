/*
 * Carries the keys of a saved object that its record does not list, so that saving again does not
 * lose them. On reading, OtherKeysReader starts with every key, drops each one asked for through
 * Listed, and KeepIn hands over the rest. On writing, AddOtherKeys puts them back beside the
 * record's own fields.
 */
#include "data/models/OtherSavedKeys.h"

#include "platform/runtime/Json.h"

#include <utility>

namespace Metagame {

namespace {

const Runtime::Json& EmptyObject() {
    // One shared object, so the const keys() can return a reference without creating anything.
    static const Runtime::Json empty = Runtime::Json::object();
    return empty;
}

} // namespace

OtherSavedKeys::OtherSavedKeys() = default;

// Copies the JSON itself, so the two objects never share keys.
OtherSavedKeys::OtherSavedKeys(const OtherSavedKeys& other)
    : _keys(other._keys ? std::make_unique<Runtime::Json>(*other._keys) : nullptr) {}

OtherSavedKeys::OtherSavedKeys(OtherSavedKeys&& other) noexcept = default;

OtherSavedKeys& OtherSavedKeys::operator=(const OtherSavedKeys& other) {
    if (this != &other) {
        _keys = other._keys ? std::make_unique<Runtime::Json>(*other._keys) : nullptr;
    }
    return *this;
}

OtherSavedKeys& OtherSavedKeys::operator=(OtherSavedKeys&& other) noexcept = default;

OtherSavedKeys::~OtherSavedKeys() = default;

Runtime::Json& OtherSavedKeys::keys() {
    if (!_keys) {
        _keys = std::make_unique<Runtime::Json>(Runtime::Json::object());
    }
    return *_keys;
}

const Runtime::Json& OtherSavedKeys::keys() const {
    return _keys ? *_keys : EmptyObject();
}

bool OtherSavedKeys::operator==(const OtherSavedKeys& other) const {
    // Compared through keys(), so nothing stored equals a stored empty object.
    return keys() == other.keys();
}

namespace detail {

bool IsObject(const Runtime::Json& in) {
    return in.is_object();
}

void StartObject(Runtime::Json& out) {
    out = Runtime::Json::object();
}

Runtime::Json& MemberOf(Runtime::Json& out, std::string_view name) {
    return out[std::string(name)];
}

void AddOtherKeys(Runtime::Json& out, const OtherSavedKeys& other) {
    for (const auto& [key, value] : other.keys().items()) {
        // A field already written wins over a kept key of the same name.
        if (!out.contains(key)) {
            out[key] = value;
        }
    }
}

// Input is laid over the keys kept before: {a:1} with input {a:2, b:3} gives {a:2, b:3}, and
// Listed("b") then leaves {a:2}.
OtherKeysReader::OtherKeysReader(const Runtime::Json& in, const OtherSavedKeys& other) : _in(in), _kept(other) {
    Runtime::Json& kept = _kept.keys();
    for (const auto& [key, value] : in.items()) {
        kept[key] = value;
    }
}

OtherKeysReader::~OtherKeysReader() = default;

const Runtime::Json* OtherKeysReader::Listed(std::string_view name) {
    const std::string key(name);
    // Erased even when the input lacks the key, so a listed name is not kept from an earlier read.
    _kept.keys().erase(key);
    const auto found = _in.find(key);
    return found == _in.end() ? nullptr : &*found;
}

// Moves the keys out, so it belongs after the last Listed call.
void OtherKeysReader::KeepIn(OtherSavedKeys& other) {
    other = std::move(_kept);
}

} // namespace detail

} // namespace Metagame
