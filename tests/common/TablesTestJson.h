#pragma once

// Rows and tables read from JSON text in tests: the parser and each row type's field readers are compiled in every
// unit that includes this, so only the tests that read rows from text include it, not TablesTestSupport.h's users.
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace TablesTest {

// Rows and tables are authored as JSON, as the asset stores them.
template <typename T> T Read(std::string_view json) {
    Runtime::Json document;
    std::string error;
    T value{};
    EXPECT_TRUE(Runtime::ParseJson(json, document).Ok()) << json;
    EXPECT_TRUE(Runtime::ReadValue(document, value, error)) << error;
    return value;
}

// A fresh asset read from its stored text; null (with the reason reported) when it doesn't read.
template <typename Asset> std::unique_ptr<Asset> ReadAsset(std::string_view json) {
    Runtime::Json document;
    std::string error;
    auto asset = std::make_unique<Asset>();
    if (!Runtime::ParseJson(json, document).Ok() || !Runtime::ReadValue(document, *asset, error)) {
        ADD_FAILURE() << "unreadable asset: " << error;
        return nullptr;
    }
    return asset;
}

} // namespace TablesTest
