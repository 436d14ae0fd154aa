/*
 * Reads a legacy save file into the current state, which the holder owns through one pointer. Data
 * passes through a size check, the restricted record reader, a root class check and a JSON read
 * into a separate state, and only a full success replaces the current one. Loading leaves absent
 * models missing, so Init or FixSave has to run before code that expects every model.
 */
#include "data/saves/SaveLoad.h"

#include "data/saves/LegacySaveReader.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace Data {

namespace {

void LogFailure(const std::filesystem::path& file, std::string_view why) {
    Runtime::Log::Warning("SaveLoad: legacy save " + file.string() + " not read: " + std::string(why));
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        LogFailure(file, error.message());
        return std::nullopt;
    }
    if (size == 0) {
        LogFailure(file, "the file is empty");
        return std::nullopt;
    }
    if (size > limit) {
        LogFailure(file, "the file holds " + std::to_string(size) + " bytes");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that became shorter since its size was taken fails here, as the read must fill the
    // whole buffer.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        LogFailure(file, "it can't be opened or read");
        return std::nullopt;
    }
    return bytes;
}

// A state without any model, so that those the file lacks stay missing until Init.
SaveLoadData WithoutModels() {
    // A new state holds every model, so each field is read from null to empty it; the save time is
    // a plain number, so its key is taken out first.
    Runtime::Json none = Runtime::Json::object();
    SaveLoadData state;
    Runtime::ForEachField(state, [&](std::string_view name, const auto&) { none[std::string(name)] = nullptr; });
    none.erase("_saveTime");
    std::string error;
    Runtime::ReadValue(none, state, error);
    return state;
}

} // namespace

void SaveLoad::Init() {
    if (_saveLoadData) {
        _saveLoadData->Init();
    }
}

void SaveLoad::FixSave(const Metagame::MetagameTablesData::MetagameData* tables) {
    if (_saveLoadData && tables) {
        _saveLoadData->Init();
    }
}

void SaveLoad::Load(const std::string& savePath, const std::string& backupPath) {
    const std::filesystem::path folder = Engine::Application::filesDir();
    for (const std::string& path : {savePath, backupPath}) {
        std::error_code error;
        // The error code overload keeps exists from throwing; a path that is absent or can't be
        // checked is passed over without a log line.
        if (std::filesystem::exists(folder / path, error) && LoadSave((folder / path).string())) {
            return;
        }
    }
    _saveLoadData = std::make_unique<SaveLoadData>();
}

bool SaveLoad::LoadSave(const std::string& path) {
    // Joining an absolute path to the folder yields that path alone, which is why both kinds are
    // accepted.
    const std::filesystem::path file = Engine::Application::filesDir() / path;
    const LegacySaveReader::Limits limits;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file, limits.maxBytes);
    if (!bytes) {
        return false;
    }
    const Runtime::Result<LegacySaveReader::Graph, LegacySaveStatus> graph = LegacySaveReader::Read(*bytes, limits);
    if (!graph.Ok()) {
        LogFailure(file, graph.message());
        return false;
    }
    if (graph.value().rootClass != LegacySaveReader::RootClassName) {
        LogFailure(file, "its root is \"" + graph.value().rootClass + "\", not the saved state");
        return false;
    }
    auto state = std::make_unique<SaveLoadData>(WithoutModels());
    std::string error;
    if (!Runtime::ReadValue(graph.value().root, *state, error)) {
        LogFailure(file, error);
        return false;
    }
    // This destroys the previous state, so pointers taken from it earlier must be fetched again.
    _saveLoadData = std::move(state);
    return true;
}

} // namespace Data
