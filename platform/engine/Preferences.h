#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The engine's key-value preferences: small typed values kept across runs.
//
// Every key holds one int, float or string; a get of another type than the stored one returns the default. The
// values live in "prefs.json" in the persistent data folder, read on first use and written by Save, through an
// atomic replace, only when something changed. The file is a JSON object of key -> {"t": "int" | "float" |
// "string", "v": value}; a float that is not finite is written as the string "NaN", "Infinity" or "-Infinity".
//
// An unreadable or malformed file is logged once ("Preferences: cannot read ...") and the preferences start empty;
// the file is left as it is until a Save with changes, which first renames it to "prefs.json.corrupt".
// When the data root changes, the next call reads the preferences of the new root.
//
// Frame thread only: nothing is locked.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    // Keys and string values must be valid UTF-8 (throws std::invalid_argument otherwise).
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when a value changed since it was read or last saved. True when the file now holds the
    // values; on failure the error is logged, nothing is lost and the next Save tries again.
    static bool Save();

    // Drops the values held in memory, unsaved changes included; the next call reads the file again.
    static void Reload();

    static std::filesystem::path FilePath();
};

} // namespace Engine
