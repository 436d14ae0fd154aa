/*
 * Converts a material pointer to and from JSON by its name and shader texts. Reading builds a new
 * Material each time, so two fields with the same texts get two separate objects, and a material
 * written and read back comes without its properties and keywords.
 */
#include "platform/render/Material.h"

#include "platform/runtime/Json.h"

#include "platform/runtime/Json.h"

namespace Engine::Render {

namespace {

bool ReadText(const Runtime::Json& in, const char* key, std::string& text, std::string& error) {
    const auto found = in.find(key);
    // An absent key leaves `text` as the caller set it; a key present with null fails below, as it
    // is not a string.
    if (found == in.end())
        return true;
    if (!found->is_string()) {
        error = std::string(key) + ": expected string";
        return false;
    }
    text = found->get<std::string>();
    return true;
}

} // namespace

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Material>& value, std::string& error) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (!in.is_object()) {
        error = std::string("expected null or {\"name\": text, \"shader\": text}, got ") + in.type_name();
        return false;
    }
    std::string name;
    std::string shader;
    if (!ReadText(in, "name", name, error) || !ReadText(in, "shader", shader, error))
        return false;
    // Reached only when both texts were read, so a failure leaves `value` as it was.
    value = std::make_shared<Material>(std::move(shader), std::move(name));
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Material>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    out = Runtime::Json::object();
    out["name"] = value->name();
    out["shader"] = value->shader();
}

} // namespace Engine::Render
