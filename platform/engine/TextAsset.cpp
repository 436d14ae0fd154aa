/*
 * Keeps a file's bytes unchanged and decodes them anew on each call to text().
 */
#include "platform/engine/TextAsset.h"

#include "platform/runtime/Encoding.h"

namespace Engine {

TextAsset::TextAsset(std::string name, Runtime::Bytes bytes)
    : Object(std::move(name))
    , _bytes(std::move(bytes)) {}

std::string TextAsset::text() const {
    return Runtime::Utf8::GetString(_bytes);
}

} // namespace Engine
