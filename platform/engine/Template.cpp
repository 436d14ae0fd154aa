#include "platform/engine/Template.h"

#include "platform/engine/SceneFile.h"

namespace Engine {

Template::Template(std::string file, Runtime::Json document)
    : _file(std::move(file))
    , _document(std::move(document)) {}

std::unique_ptr<Template> Template::Read(std::string_view text, std::string file, ContentResult& result) {
    Runtime::Json document;
    if (auto parsed = Runtime::ParseJson(text, document); !parsed.Ok()) {
        result = {ContentStatus::Malformed, file + ": malformed JSON: " + parsed.message};
        return nullptr;
    }
    result = SceneFile::Check(document, file, true);
    if (!result.Ok())
        return nullptr;
    return std::unique_ptr<Template>(new Template(std::move(file), std::move(document)));
}

} // namespace Engine
