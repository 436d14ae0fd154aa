#pragma once

#include "platform/engine/Object.h"
#include "platform/runtime/Bytes.h"

#include <string>

namespace Engine {

// A content file taken as it stands (Resources::Load<TextAsset>).
class TextAsset final : public Object {
public:
    TextAsset(std::string name, Runtime::Bytes bytes);

    const Runtime::Bytes& bytes() const { return _bytes; }
    // The bytes as UTF-8 text, without a leading byte-order mark; ill-formed sequences read as U+FFFD.
    std::string text() const;

private:
    Runtime::Bytes _bytes;
};

} // namespace Engine
