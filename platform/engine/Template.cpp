/*
 * Builds a template through two gates, the JSON parse and then the scene-file check, so an
 * instance is made only from a document that passed both. A failure at either gate comes back as a
 * status and creates nothing.
 */
#include "platform/engine/Template.h"

#include "platform/engine/SceneFile.h"
#include "platform/runtime/Json.h"

#include <utility>

namespace Engine {

Template::Template(std::string file, Runtime::Json document)
    : _file(std::move(file))
    , _document(std::make_unique<const Runtime::Json>(std::move(document))) {}

Template::~Template() = default;

Runtime::Result<std::unique_ptr<Template>, ContentStatus> Template::Read(std::string_view text, std::string file) {
    Runtime::Json document;
    if (auto parsed = Runtime::ParseJson(text, document); !parsed.Ok())
        return {ContentStatus::Malformed, file + ": malformed JSON: " + parsed.message()};
    if (Runtime::Status<ContentStatus> checked = SceneFile::Check(document, file, true); !checked.Ok())
        return Runtime::Result<std::unique_ptr<Template>, ContentStatus>::FailureOf(checked);
    // The constructor is private and so out of std::make_unique's reach.
    return std::unique_ptr<Template>(new Template(std::move(file), std::move(document)));
}

} // namespace Engine
