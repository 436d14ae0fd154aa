/*
 * Converts shared fonts to and from JSON, handing the nested material to the render module's
 * reader and writer. Reading assigns the caller's pointer only after the name and the material
 * have both been accepted, so a failed read leaves the previous font in place and a message in
 * `error`.
 */
#include "platform/ui/Font.h"

#include "platform/render/Material.h"
#include "platform/runtime/Json.h"

namespace Engine::UI {

Font::Font(std::string name)
    : _name(std::move(name)) {}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Font>& value, std::string& error) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (!in.is_object()) {
        error = std::string("expected null or {\"name\": text, \"material\": material}, got ") + in.type_name();
        return false;
    }
    std::string name;
    // A missing name is accepted and reads as empty; a null one is refused.
    if (const auto found = in.find("name"); found != in.end()) {
        if (!found->is_string()) {
            error = std::string("name: expected string, got ") + found->type_name();
            return false;
        }
        name = found->get<std::string>();
    }
    std::shared_ptr<Render::Material> material;
    if (const auto found = in.find("material"); found != in.end()) {
        if (!Render::ReadJsonValue(*found, material, error)) {
            error = "material: " + error;
            return false;
        }
    }
    value = std::make_shared<Font>(std::move(name));
    value->SetMaterial(std::move(material));
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Font>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    out = Runtime::Json::object();
    out["name"] = value->name();
    // Without a material the key is left out, which the reader takes as none.
    if (value->material())
        Render::WriteJsonValue(out["material"], value->material());
}

} // namespace Engine::UI
