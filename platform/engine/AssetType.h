#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Bytes.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

class Template;
class TextAsset;

// What Resources can load: templates, text assets and data assets (default-constructible DataAsset types).
template <class T>
concept LoadableAsset = std::same_as<T, Template> || std::same_as<T, TextAsset> ||
    (std::derived_from<T, DataAsset>&& std::default_initializable<T>);

// How one asset type is stored and read.
struct AssetType {
    // Used by files ({"asset": ..., "type": name}) and in messages.
    std::string name;
    std::type_index type;
    // Appended to the resource path to find its file; empty: the path itself, else "<path>.<any extension>".
    std::string suffix;
    // Builds the asset from its file's bytes; nullptr with the reason on a bad file. `file` is for messages.
    std::function<std::unique_ptr<Object>(const Runtime::Bytes& contents, const std::string& file, std::string& error)>
        read;
    // The file's text for an asset of this type, as read takes it; empty for a type that isn't written (Template).
    std::function<std::string(const Object& asset)> write;
};

// An asset by content package and name; an empty package is the default one.
struct AssetAddress {
    std::string package;
    std::string name;
};

// The descriptor of T (see Resources.h): the registered one, or else one named after the C++ type.
template <LoadableAsset T> const AssetType& AssetTypeOf();

} // namespace Engine
