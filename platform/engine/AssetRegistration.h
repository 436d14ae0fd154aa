#pragma once

// Registering a data asset type: its file reader and writer, which bring the JSON parser and the type's field
// reflection. Only the units that register asset types (and the tools that read one type directly) include this.
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Json.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

namespace Detail {

// A JSON object parsed from an asset file, or false with the reason.
bool ParseAssetDocument(const Runtime::Bytes& contents, Runtime::Json& document, std::string& error);

template <class T>
std::unique_ptr<Object> ReadDataAsset(const Runtime::Bytes& contents, const std::string& /*file*/, std::string& error) {
    Runtime::Json document;
    if (!ParseAssetDocument(contents, document, error))
        return nullptr;
    auto asset = std::make_unique<T>();
    if constexpr (Runtime::IsRecord<T>) {
        ReferenceScope scope;
        if (!Runtime::ReadValue(document, *asset, error))
            return nullptr;
    }
    return asset;
}

template <class T> std::string WriteDataAsset(const Object& asset) {
    Runtime::Json document = Runtime::Json::object();
    if constexpr (Runtime::IsRecord<T>)
        Runtime::WriteValue(document, static_cast<const T&>(asset));
    return Runtime::DumpJson(document);
}

template <class T> AssetType DataAssetType(std::string name) {
    return {std::move(name), std::type_index(typeid(T)), ".asset.json", &ReadDataAsset<T>, &WriteDataAsset<T>};
}

} // namespace Detail

template <LoadableAsset T> void Resources::RegisterType(std::string name) {
    static_assert(std::derived_from<T, DataAsset>, "Resources::RegisterType: Template and TextAsset are built in");
    AddType(Detail::DataAssetType<T>(std::move(name)), true);
}

} // namespace Engine
