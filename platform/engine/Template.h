#pragma once

#include "platform/engine/ContentStatus.h"
#include "platform/engine/Object.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// An object tree authored as a file (what the game calls a prefab): a scene-file document (see SceneFile.h)
// with exactly one root object, cloned by Object::Instantiate. Its layout and component types are checked when
// it is read; field values and references when it is instantiated, as they may name assets and types that
// change meanwhile.
class Template final : public Object {
public:
    // A template from a file's text, or why not (named after `file`).
    static Runtime::Result<std::unique_ptr<Template>, ContentStatus> Read(std::string_view text, std::string file);

    // The file it came from, for messages.
    const std::string& file() const { return _file; }
    const Runtime::Json& document() const { return *_document; }

    ~Template() override;

private:
    Template(std::string file, Runtime::Json document);

    std::string _file;
    // Held apart so that this header needs only the document type's name.
    std::unique_ptr<const Runtime::Json> _document;
};

} // namespace Engine
