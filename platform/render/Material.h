#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/JsonFwd.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Render {

// Four floats: what a shader's vector property holds.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

// A shader name and its named properties. Headless there is no shader to declare them, so a material has the
// properties that were set on it (authored on the asset or set at run time): HasProperty answers for those.
// Shared between renderers through std::shared_ptr; Renderer::material() makes a renderer its own copy.
// Reading a property that is not there gives 0 / clear / null; reading one of another kind (a float as a
// colour) is a programming error and throws. Float and int properties read as each other.
class Material {
public:
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    static constexpr std::string_view ColorProperty = "_Color";

    explicit Material(std::string shaderName, std::string name = {});
    // A copy with the same name, shader and property values, independent from then on.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& shader() const { return _shader; }
    void SetShader(std::string shaderName) { _shader = std::move(shaderName); }

    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    Engine::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Engine::Color value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    // Offset of a texture property's coordinates; (0, 0) until set. Setting it declares the property.
    Engine::Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Engine::Vector2 offset);

    // Shader keywords: variant switches a shader is compiled with; none at first.
    void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.find(keyword) != _keywords.end(); }

    // The "_MainTex" and "_Color" properties.
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MainTextureProperty, std::move(texture)); }
    Engine::Color color() const { return GetColor(ColorProperty); }
    void SetColor(Engine::Color value) { SetColor(ColorProperty, value); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Engine::Vector2 offset;
    };
    using Value = std::variant<float, int, Engine::Color, Vector4, TextureSlot>;

    const Value* Find(std::string_view name) const;
    template <class T> const T* Read(std::string_view name, const char* getter) const;

    std::string _name;
    std::string _shader;
    std::map<std::string, Value, std::less<>> _properties;
    std::set<std::string, std::less<>> _keywords;
};

// File form of material fields in HALVO_FIELDS: null for none, or the material's name and shader,
//   {"name": "hero_Cuirass", "shader": "Spine/Skeleton"}
// (both texts, either left out as empty). Its properties are set at run time, so a file carries none.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Material>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Material>& value);

} // namespace Engine::Render
