#pragma once

#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Engine::Render {
class Material;
}

namespace Engine::UI {

// A text face: the family a label is drawn in and the material its glyphs go through (outlines, glows). Shared
// between labels through std::shared_ptr, so a material set on it reaches every label using it.
class Font {
public:
    explicit Font(std::string name = {});

    const std::string& name() const { return _name; }
    const std::shared_ptr<Render::Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Render::Material> material) { _material = std::move(material); }

private:
    std::string _name;
    std::shared_ptr<Render::Material> _material;
};

// File form: null for none, or {"name": text, "material": a material's form (optional)}.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Font>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Font>& value);

} // namespace Engine::UI
