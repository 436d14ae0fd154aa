// Saving a user record of about 100 KB of JSON.
//
// BM_ToJson (the record's JSON text, as a save makes it) and BM_DumpJson (the runtime's writer over a document
// already built) beside BM_LibraryDump, the JSON library's own dump of that document.
// BM_SaveCpu: the CPU part of a save: JSON, UTF-8, DES-CBC and Base64. Its label gives the size and a hash of the
// saved text, which must not change with the writer.
// BM_Save: the whole save through the user-file helper into a file store (synced temporary file and rename),
// beside BM_AtomicWrite, the atomic write of as many bytes alone.

#include "services/users/CryptHelper.h"
#include "services/users/HalvoStorage.h"
#include "services/users/HalvoUserIOHelper.h"
#include "services/users/StorageType.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct BenchItem {
    std::string id;
    std::string title;
    int count = 0;
    std::int64_t stamp = 0;
    float weight = 0;
    double ratio = 0;
    bool owned = false;
    std::vector<int> levels;
    HALVO_FIELDS(BenchItem, HALVO_FIELD(id, "id"), HALVO_FIELD(title, "title"), HALVO_FIELD(count, "count"),
                 HALVO_FIELD(stamp, "stamp"), HALVO_FIELD(weight, "weight"), HALVO_FIELD(ratio, "ratio"),
                 HALVO_FIELD(owned, "owned"), HALVO_FIELD(levels, "levels"))
};

struct BenchSave {
    std::string player;
    std::int64_t coins = 0;
    std::vector<std::string> tags;
    std::vector<BenchItem> items;
    HALVO_FIELDS(BenchSave, HALVO_FIELD(player, "player"), HALVO_FIELD(coins, "coins"), HALVO_FIELD(tags, "tags"),
                 HALVO_FIELD(items, "items"))
};

// Made once, before any timing.
const BenchSave& Record() {
    static const BenchSave save = [] {
        BenchSave made{"Mira \"the quick\"", 1234567890123, {"camp", "lab", "Ärger\n"}, {}};
        for (int i = 0; Runtime::ToJson(made).size() < 100 * 1024; ++i) {
            BenchItem item;
            item.id = "item_" + std::to_string(i);
            item.title = i % 3 ? "Sword of dawn" : "Épée — tier " + std::to_string(i % 7);
            item.count = i * 37 % 1000;
            item.stamp = 1700000000000 + i * 86400;
            item.weight = static_cast<float>(i) * 0.1f;
            item.ratio = 1.0 / (i + 3);
            item.owned = i % 2 == 0;
            item.levels = {i % 10, i % 5, 3};
            made.items.push_back(item);
        }
        return made;
    }();
    return save;
}

const Runtime::Json& Document() {
    static const Runtime::Json document = [] {
        Runtime::Json built;
        Runtime::WriteValue(built, Record());
        return built;
    }();
    return document;
}

void Bytes(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(static_cast<std::int64_t>(size) * state.iterations());
}

void BM_ToJson(benchmark::State& state) {
    Record();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = Runtime::ToJson(Record());
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    Bytes(state, size);
}

void BM_DumpJson(benchmark::State& state) {
    Document();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = Runtime::DumpJson(Document());
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    Bytes(state, size);
}

void BM_LibraryDump(benchmark::State& state) {
    Document();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = Document().dump();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    Bytes(state, size);
}

// FNV-1a, to tell whether the saved text changed.
std::uint64_t Hash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

void BM_SaveCpu(benchmark::State& state) {
    Record();
    std::string stored;
    for (auto _ : state) {
        stored = Halvo::Users::CryptHelper::Encrypt(Runtime::ToJson(Record()));
        benchmark::DoNotOptimize(stored);
    }
    state.SetLabel("stored " + std::to_string(stored.size()) + " B, fnv " + std::to_string(Hash(stored)));
}

// A data root in a fresh temporary folder, with the default store on its persistent-data folder.
class SaveFolder {
public:
    SaveFolder()
        : _root(std::filesystem::temp_directory_path() / ("halvo-bench-users-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root);
        Engine::Application::SetDataRoot(_root);
        _previous = Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(
            Halvo::Users::Storage::HalvoStorage::CreateFileStorage(
                Halvo::Users::Storage::FolderType::PersistentDataPath));
    }
    ~SaveFolder() {
        Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(_previous);
        Engine::Application::SetDataRoot({});
        std::filesystem::remove_all(_root);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
    std::shared_ptr<Halvo::Users::Storage::IStorage> _previous;
};

void BM_Save(benchmark::State& state) {
    Record();
    SaveFolder folder;
    for (auto _ : state) {
        if (!Halvo::Users::HalvoUserIOHelper::Save("BenchSave", Record()))
            state.SkipWithError("the save failed");
    }
}

void BM_AtomicWrite(benchmark::State& state) {
    SaveFolder folder;
    const std::string stored = Halvo::Users::CryptHelper::Encrypt(Runtime::ToJson(Record()));
    const auto path = folder.root() / "plain" / "BenchSave";
    for (auto _ : state) {
        if (!Runtime::AtomicFile::WriteAll(path, stored))
            state.SkipWithError("the write failed");
    }
}

} // namespace

BENCHMARK(BM_ToJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DumpJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCpu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMicrosecond);
