/*
 * Checks scene JSON, builds objects from it and serves as SceneManager's fallback loader. Load
 * runs the steps in order: read the text, parse it, check the layout, build the tree asleep, wake
 * it. LayoutCheck guards SceneBuilder, which indexes required keys and uses registered types
 * without testing again. Failures travel back as a status whose message starts with the file name
 * and, for layout faults, the path of the element.
 */
#include "platform/engine/SceneFile.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace Engine {
namespace {

using Runtime::Json;

enum class Kind { Text, Boolean, Integer, Number, Vector, Object, Array };

const char* Describe(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "string";
    case Kind::Boolean:
        return "boolean";
    case Kind::Integer:
        return "integer";
    case Kind::Number:
        return "number";
    case Kind::Vector:
        return "array of 2 or 3 numbers";
    case Kind::Object:
        return "object";
    case Kind::Array:
        return "array";
    }
    return "value";
}

// The vector case looks at the items too: [1, 2] and [1, 2, 3] pass, [1] and [1, "2"] don't. An
// integer also passes as a number, but 1.5 doesn't pass as an integer.
bool Is(const Json& value, Kind kind) {
    switch (kind) {
    case Kind::Text:
        return value.is_string();
    case Kind::Boolean:
        return value.is_boolean();
    case Kind::Integer:
        return value.is_number_integer();
    case Kind::Number:
        return value.is_number();
    case Kind::Vector:
        return value.is_array() && (value.size() == 2 || value.size() == 3) &&
               std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_number(); });
    case Kind::Object:
        return value.is_object();
    case Kind::Array:
        return value.is_array();
    }
    return false;
}

// The layout of a document, first fault only.
class LayoutCheck {
public:
    // Serves one Run: the ids seen and the first fault stay in the object.
    explicit LayoutCheck(std::string_view file)
        : _file(file) {}

    Runtime::Status<ContentStatus> Run(const Json& document, bool singleRoot) {
        // The tests run left to right, so "objects" is looked up only in an object that has it; []
        // on a const document must not be given a missing key.
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
            return Fail(ContentStatus::Malformed, "", "expected {\"objects\": [...]}");
        const auto& objects = document["objects"];
        // An empty list fails here as well as two or more roots. Without singleRoot, an empty list
        // is a valid document.
        if (singleRoot && objects.size() != 1)
            return Fail(ContentStatus::Malformed, "objects",
                        "a template holds exactly one root object, not " + std::to_string(objects.size()));
        // Element returns nothing; a fault shows in _result, which ends this loop and the ones in
        // Element.
        for (std::size_t i = 0; i < objects.size() && _result.Ok(); ++i)
            Element(objects[i], "objects[" + std::to_string(i) + "]");
        return _result;
    }

private:
    void Element(const Json& element, const std::string& path) {
        if (!element.is_object())
            return Reject(ContentStatus::Malformed, path, std::string("expected object, got ") + element.type_name());
        // Key and Id record the fault themselves, and || stops at the first one. The code below
        // may therefore read these values without testing their kinds again.
        if (!Key(element, path, "name", Kind::Text, true) || !Key(element, path, "tag", Kind::Text) ||
            !Key(element, path, "layer", Kind::Integer) || !Key(element, path, "active", Kind::Boolean) ||
            !Id(element, path) || !Key(element, path, "transform", Kind::Object) ||
            !Key(element, path, "components", Kind::Array) || !Key(element, path, "children", Kind::Array))
            return;
        // An absent layer reads as 0 and passes.
        if (auto layer = element.value("layer", 0); layer < 0 || layer > 31)
            return Reject(ContentStatus::Malformed, path + ".layer", "expected 0 to 31");
        if (auto transform = element.find("transform"); transform != element.end()) {
            std::string at = path + ".transform";
            if (!Key(*transform, at, "localPosition", Kind::Vector) ||
                !Key(*transform, at, "localRotation", Kind::Number) || !Key(*transform, at, "localScale", Kind::Vector))
                return;
        }
        if (auto components = element.find("components"); components != element.end())
            for (std::size_t i = 0; i < components->size() && _result.Ok(); ++i)
                Component((*components)[i], path + ".components[" + std::to_string(i) + "]");
        if (auto children = element.find("children"); children != element.end())
            for (std::size_t i = 0; i < children->size() && _result.Ok(); ++i)
                Element((*children)[i], path + ".children[" + std::to_string(i) + "]");
    }

    void Component(const Json& entry, const std::string& path) {
        if (!entry.is_object())
            return Reject(ContentStatus::Malformed, path, std::string("expected object, got ") + entry.type_name());
        if (!Key(entry, path, "type", Kind::Text, true) || !Key(entry, path, "enabled", Kind::Boolean) ||
            !Id(entry, path) || !Key(entry, path, "fields", Kind::Object))
            return;
        // Key has shown that "type" is there and is a string, so the reference can be taken
        // without a copy.
        const auto& type = entry["type"].get_ref<const std::string&>();
        if (!ComponentRegistry::Find(type))
            Fail(ContentStatus::UnknownType, path, "unknown component type '" + type + "'");
    }

    // True when the key holds the wanted kind, or is absent and optional. A key that is present
    // with the wrong kind fails even when optional, so "tag": null is a fault, not a missing tag.
    bool Key(const Json& owner, const std::string& path, const char* key, Kind kind, bool required = false) {
        auto found = owner.find(key);
        if (found == owner.end()) {
            if (required)
                Fail(ContentStatus::Malformed, path, std::string("\"") + key + "\" is missing");
            return !required;
        }
        if (Is(*found, kind))
            return true;
        Fail(ContentStatus::Malformed, path + "." + key,
             std::string("expected ") + Describe(kind) + ", got " + found->type_name());
        return false;
    }

    // Ids are optional, but one that is given must be positive, fit std::int64_t and be new in the
    // document. Objects and components share one set, because SceneBuilder keeps both in one
    // table: an object with id 1 and a component with id 1 clash.
    bool Id(const Json& owner, const std::string& path) {
        if (!Key(owner, path, "id", Kind::Integer))
            return false;
        auto found = owner.find("id");
        if (found == owner.end())
            return true;
        // The parser stores 5 as unsigned and -5 as signed, so the first test turns negatives away
        // and the second turns away 0. The upper bound keeps the conversion to std::int64_t below
        // from overflowing.
        if (!found->is_number_unsigned() || found->get<std::uint64_t>() == 0 ||
            found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail(ContentStatus::Malformed, path + ".id", "expected a positive integer");
            return false;
        }
        // insert gives false in `second` when the id is already in the set.
        if (!_ids.insert(found->get<std::int64_t>()).second) {
            Fail(ContentStatus::Malformed, path + ".id", "id " + found->dump() + " is used twice in this file");
            return false;
        }
        return true;
    }

    // Fail without its result, so that the void methods can report and leave in one return
    // statement.
    void Reject(ContentStatus status, const std::string& path, const std::string& reason) {
        Fail(status, path, reason);
    }

    // The first fault found; later ones are dropped.
    const Runtime::Status<ContentStatus>& Fail(ContentStatus status, const std::string& path,
                                               const std::string& reason) {
        // An empty path drops its part of the text: "a.scene.json: expected ..." against
        // "a.scene.json: objects[0].layer: expected 0 to 31".
        if (_result.Ok())
            _result = {status, _file + ": " + (path.empty() ? "" : path + ": ") + reason};
        return _result;
    }

    std::string _file;
    std::set<std::int64_t> _ids;
    Runtime::Status<ContentStatus> _result;
};

} // namespace

Runtime::Status<ContentStatus> SceneFile::Check(const Json& document, std::string_view file, bool singleRoot) {
    return LayoutCheck(file).Run(document, singleRoot);
}

Runtime::Status<ContentStatus> SceneFile::Load(const std::filesystem::path& file, SceneObject* parent) {
    const std::string name = file.string();
    std::error_code error;
    // The error_code overload reports trouble by returning false instead of throwing. A directory
    // is turned away here as well.
    if (!std::filesystem::is_regular_file(file, error))
        return {ContentStatus::NotFound, name + ": no such file"};
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        return {ContentStatus::NotFound, name + ": can't be read"};
    Json document;
    if (auto parsed = Runtime::ParseJson(text, document); !parsed.Ok())
        return {ContentStatus::Malformed, name + ": malformed JSON: " + parsed.message()};
    // Must come before Build, which relies on the keys, kinds and types proved here. singleRoot
    // stays false, so a file may hold several roots.
    if (Runtime::Status<ContentStatus> checked = Check(document, name); !checked.Ok())
        return checked;
    // Declared after the document, since the builder keeps pointers into its fields.
    Detail::SceneBuilder builder(name);
    Runtime::Status<ContentStatus> built = builder.Build(document, parent);
    // Objects wake only once the whole file has been read; after a failure Build has already
    // discarded them.
    if (built.Ok())
        builder.Wake();
    return built;
}

std::filesystem::path SceneFile::PathOf(std::string_view scenePath) {
    // The suffix is appended as text, so dots in the name survive: "Maps/v1.2" gives
    // "Maps/v1.2.scene.json" under the content path.
    return Application::contentPath() / (std::string(scenePath) + std::string(Suffix));
}

Runtime::Result<bool, ContentStatus> SceneFile::LoadFromContent(const std::string& scenePath) {
    Runtime::Status<ContentStatus> result = Load(PathOf(scenePath));
    // NotFound turns into a plain false, meaning that this loader has no such scene; the other
    // failures keep their message for the scene manager to log.
    if (result.code() == ContentStatus::NotFound)
        return false;
    if (!result.Ok())
        return Runtime::Result<bool, ContentStatus>::FailureOf(result);
    return true;
}

void SceneFile::InstallSceneLoader() {
    // The Scene argument goes unused: while the manager builds, new root objects land in the scene
    // being loaded by themselves. This replaces a loader set earlier.
    SceneManager::SetSceneLoader([](const std::string& path, Scene&) { return LoadFromContent(path); });
}

} // namespace Engine
