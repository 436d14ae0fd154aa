/*
 * Keeps typed key-value pairs in one in-memory store that mirrors a JSON file. Public calls other
 * than Reload and FilePath go through Loaded, which reads the file on first use and again when its
 * path changes. Setters and deletes change only memory and mark the store dirty; Save turns the
 * map into text and clears the mark once the write succeeded. A file that can't be read leaves the
 * store empty but flagged, so that Save moves the old file aside before writing.
 */
#include "platform/engine/Preferences.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace Engine {
namespace {

using Json = Runtime::Json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    // The path the values belong to; Loaded compares it with the current path on each call, and
    // Save writes to it.
    std::filesystem::path loadedFrom;
    bool loaded = false;
    bool dirty = false;
    bool fileUnreadable = false; // the file on disk could not be read and is kept until the next write
};

Store& TheStore() {
    static Store store;
    return store;
}

// JSON has no form for these values: the library would write them as null, which FloatFromJson
// rejects, and one rejected entry makes the whole file malformed.
Json FloatToJson(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& json, float& value) {
    if (json.is_number()) {
        double wide = json.get<double>();
        // Checked before narrowing, because converting a double outside float's range is
        // undefined: 1e39 is refused, while 0.5 passes.
        if (std::fabs(wide) > std::numeric_limits<float>::max())
            return false;
        value = static_cast<float>(wide);
        return true;
    }
    if (!json.is_string())
        return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN")
        value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity" || text == "-Infinity")
        value = text[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

std::string Serialize(const Values& values) {
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        // The type tag keeps an int 1 and a float 1 apart, which a bare JSON number would not do
        // reliably. ParseEntry relies on it.
        if (const int* i = std::get_if<int>(&value))
            root[key] = {{"t", "int"}, {"v", *i}};
        else if (const float* f = std::get_if<float>(&value))
            root[key] = {{"t", "float"}, {"v", FloatToJson(*f)}};
        else
            root[key] = {{"t", "string"}, {"v", std::get<std::string>(value)}};
    }
    return root.dump(2) + "\n";
}

// Reads one entry; false when it does not have the documented shape.
bool ParseEntry(const Json& entry, Value& value) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string())
        return false;
    const auto& type = entry["t"].get_ref<const std::string&>();
    const Json& v = entry["v"];
    if (type == "int" && v.is_number_integer()) {
        // Must come before the signed read below: 18446744073709551615 would turn into -1 there
        // and pass the range check.
        if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX))
            return false;
        auto wide = v.get<long long>();
        if (wide < INT_MIN || wide > INT_MAX)
            return false;
        value = static_cast<int>(wide);
        return true;
    }
    if (type == "float") {
        float f = 0;
        if (!FloatFromJson(v, f))
            return false;
        value = f;
        return true;
    }
    if (type == "string" && v.is_string()) {
        value = v.get<std::string>();
        return true;
    }
    return false;
}

// Fills values from the file's text, or returns why it cannot.
std::string Parse(const std::string& text, Values& values) {
    Json root;
    if (const auto status = Runtime::ParseJson(text, root); !status.Ok())
        return status.code() == Runtime::JsonStatus::TooDeep ? "the file is not valid JSON: " + status.message()
                                                             : "the file is not valid JSON";
    if (!root.is_object())
        return "the file does not hold a JSON object";
    // All or nothing: the first bad entry ends the parse, and Load then discards the entries
    // already added.
    for (const auto& [key, entry] : root.items()) {
        Value value;
        if (!ParseEntry(entry, value))
            return "the entry \"" + key + "\" is malformed";
        values.emplace(key, std::move(value));
    }
    return {};
}

void Load(Store& store, const std::filesystem::path& file) {
    store = Store{};
    store.loadedFrom = file;
    // Set before reading, so a failed read also counts as loaded and isn't tried and logged again
    // on each call.
    store.loaded = true;
    std::error_code ec;
    // A file that simply doesn't exist is a normal first run: empty values, no error. If the check
    // itself fails, the read below decides.
    if (!std::filesystem::exists(file, ec) && !ec)
        return;
    std::string problem = "the file cannot be opened or read";
    if (auto text = Runtime::AtomicFile::ReadAll(file))
        problem = Parse(*text, store.values);
    if (problem.empty())
        return;
    store.values.clear();
    store.fileUnreadable = true;
    Runtime::Log::Error("Preferences: cannot read " + file.string() + ": " + problem +
                        "; starting empty, the file is kept as prefs.json.corrupt at the next save");
}

// The returned reference is to the single store, whose contents are replaced when the path changes
// or Reload runs, so don't keep iterators or references into its values across other calls.
Store& Loaded() {
    Store& store = TheStore();
    std::filesystem::path file = Preferences::FilePath();
    if (store.loaded && store.loadedFrom == file)
        return store;
    if (store.loaded && store.dirty)
        Runtime::Log::Warning("Preferences: the data folder changed; unsaved changes for " + store.loadedFrom.string() +
                              " are dropped");
    Load(store, file);
    return store;
}

template <typename T> T Get(std::string_view key, T defaultValue) {
    const Values& values = Loaded().values;
    auto found = values.find(key);
    if (found == values.end())
        return defaultValue;
    // Yields null when the key holds another type: with a float 0.5 stored, GetInt returns its
    // default and does not convert.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    auto found = store.values.find(key);
    if (found == store.values.end())
        store.values.emplace(std::string(key), std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    store.dirty = true;
}

// Serializing is used as the test, since dump throws on invalid UTF-8. Doing it before the value
// is stored makes the setter fail, rather than a later Save that would hit the same exception for
// the whole store.
void RequireUtf8(std::string_view text, std::string_view what, std::string_view key) {
    try {
        (void)Json(std::string(text)).dump();
    } catch (const Json::type_error&) {
        throw std::invalid_argument("Preferences: the " + std::string(what) + " of key \"" + std::string(key) +
                                    "\" is not valid UTF-8; encode binary data (for example as Base64) first");
    }
}

} // namespace

std::filesystem::path Preferences::FilePath() {
    return Application::persistentDataPath() / "prefs.json";
}

bool Preferences::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    RequireUtf8(key, "name", key);
    RequireUtf8(value, "value", key);
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    RequireUtf8(key, "name", key);
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    RequireUtf8(key, "name", key);
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    auto found = store.values.find(key);
    // Deleting an absent key leaves the store unmarked, so Save has nothing to write.
    if (found == store.values.end())
        return;
    store.values.erase(found);
    store.dirty = true;
}

void Preferences::DeleteAll() {
    Store& store = Loaded();
    if (store.values.empty())
        return;
    store.values.clear();
    store.dirty = true;
}

bool Preferences::Save() {
    Store& store = Loaded();
    if (!store.dirty)
        return true;
    const std::filesystem::path& file = store.loadedFrom;
    if (store.fileUnreadable) {
        std::filesystem::path kept = file;
        // Appends to the file name without a separator, giving prefs.json.corrupt beside the
        // original.
        kept += ".corrupt";
        std::error_code ec;
        std::filesystem::rename(file, kept, ec);
        // A failed rename matters only while the old file is still there; going on would overwrite
        // it. If it has vanished, there is nothing to keep and the write proceeds.
        if (ec && std::filesystem::exists(file)) {
            Runtime::Log::Error("Preferences: cannot save " + file.string() + ": cannot keep the old file as " +
                                kept.string() + ": " + ec.message());
            return false;
        }
        // Cleared before the write: if that fails, the old file has already been dealt with and
        // the next Save goes straight to writing.
        store.fileUnreadable = false;
    }
    Runtime::Status<> written = Runtime::AtomicFile::WriteAll(file, Serialize(store.values));
    if (!written.Ok()) {
        Runtime::Log::Error("Preferences: cannot save: " + written.message());
        return false;
    }
    // Reached only after a successful write; the failure paths above leave the mark set, so the
    // next Save tries again.
    store.dirty = false;
    return true;
}

void Preferences::Reload() {
    // Also clears the dirty mark, so the next load gives no warning about dropped changes.
    TheStore() = Store{};
}

} // namespace Engine
