#pragma once

#include "data/tables/IniParser.h"
#include "data/models/InventoryPrice.h"
#include "data/tables/InventoryPriceParser.h"
#include "data/models/ResearchModel.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/runtime/NumberParse.h"
#include "services/bundles/AssetBundleUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace TablesTest {

// Stands in for the UI's price reader: one "itemID:count" per line; a gold amount ("Currency_Gold") is scaled by
// the research gold factor. A count that is not an integer makes the cell unreadable.
class PriceParserStandIn {
public:
    PriceParserStandIn() {
        Metagame::MetagameTablesData::InventoryPriceParser::Set(
            [](std::string_view cell,
               const Metagame::Laboratory::ResearchModel* model) -> std::optional<Metagame::InventoryPrice> {
                Metagame::InventoryPrice price;
                for (const auto& pair : Metagame::MetagameTablesData::IniParser<>::Parse(cell)) {
                    const std::optional<std::int32_t> count = Runtime::ParseInt(pair.value);
                    if (!count) {
                        return std::nullopt;
                    }
                    const bool scaled = model != nullptr && pair.key == "Currency_Gold";
                    price.Add({pair.key,
                               scaled ? static_cast<std::int32_t>(std::floor(*count * model->GoldModifier)) : *count});
                }
                return price;
            });
    }
    ~PriceParserStandIn() { Metagame::MetagameTablesData::InventoryPriceParser::Set(nullptr); }
    PriceParserStandIn(const PriceParserStandIn&) = delete;
    PriceParserStandIn& operator=(const PriceParserStandIn&) = delete;
};

// A sprite asset file of the given size.
inline std::string SpriteFile(int width, int height) {
    return R"({"$type": "Sprite", "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           "}";
}

inline std::string TextureFile(int width) {
    return R"({"$type": "Texture2D", "width": )" + std::to_string(width) + R"(, "height": 8})";
}

// Writes a content package into the shipped bundles folder, where the default resolver finds it.
inline void WritePackage(const std::string& name, const std::map<std::string, std::string>& files) {
    Engine::Render::RegisterTypes();
    Engine::PackageWriter writer(name);
    std::string error;
    for (const auto& [path, text] : files) {
        EXPECT_TRUE(writer.AddFile(path, Runtime::Bytes(text.begin(), text.end()), error)) << error;
    }
    EXPECT_TRUE(writer.Write(Engine::Application::streamingAssetsPath() / "bundles" / name, error)) << error;
}

} // namespace TablesTest
