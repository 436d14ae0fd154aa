// A legacy save file: the restricted reader of the old binary object format, then the saved state read from its
// document; the state survives a save and a load unchanged.
#include "fuzz/FuzzSupport.h"

#include "data/saves/LegacySaveReader.h"
#include "data/saves/SaveLoadData.h"

#include "platform/runtime/Json.h"

#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const auto graph = Data::LegacySaveReader::Read(std::span(data, size));
    if (!graph.Ok() || graph.value().rootClass != Data::LegacySaveReader::RootClassName)
        return 0;
    Data::SaveLoadData state;
    std::string error;
    if (!Runtime::ReadValue(graph.value().root, state, error))
        return 0;
    state.Init();
    if (!FuzzSupport::WrittenUnchanged(state))
        FuzzSupport::Fail("a saved state read from a legacy file changes when it is written and read back");
    return 0;
}
