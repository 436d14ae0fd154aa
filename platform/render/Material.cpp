/*
 * Stores a material's properties in one map from name to variant, so a name holds one kind of
 * value at a time and a setter of another kind replaces it. Typed reads go through Find and Read:
 * a missing name gives a default, a wrong kind an exception. GetFloat and GetInt look for the
 * other number kind first, before Read could throw on it.
 */
#include "platform/render/Material.h"

#include <stdexcept>

namespace Engine::Render {

namespace {
// Indexed by variant::index(), so the names must stay in the order of the alternatives of
// Material::Value: index 2 is Engine::Color, "colour". A new alternative needs an entry here.
const char* KindName(std::size_t index) {
    static const char* names[] = {"float", "int", "colour", "vector", "texture"};
    return names[index];
}
} // namespace

Material::Material(std::string shaderName, std::string name)
    : _name(std::move(name))
    , _shader(std::move(shaderName)) {}

bool Material::HasProperty(std::string_view name) const {
    return Find(name) != nullptr;
}

// The map's transparent std::less<> lets a string_view be looked up without building a
// std::string.
const Material::Value* Material::Find(std::string_view name) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? nullptr : &it->second;
}

// Null means there is no such property, and callers turn it into their default. `getter` only
// names the public method in the exception text.
template <class T> const T* Material::Read(std::string_view name, const char* getter) const {
    const Value* value = Find(name);
    if (!value)
        return nullptr;
    if (const T* typed = std::get_if<T>(value))
        return typed;
    throw std::logic_error(std::string("Material::") + getter + ": property '" + std::string(name) + "' of '" + _name +
                           "' holds a " + KindName(value->index()) + "; read it with its own getter");
}

float Material::GetFloat(std::string_view name) const {
    if (const Value* value = Find(name); value && std::holds_alternative<int>(*value))
        return static_cast<float>(std::get<int>(*value));
    const float* found = Read<float>(name, "GetFloat");
    return found ? *found : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    _properties.insert_or_assign(std::string(name), value);
}

int Material::GetInt(std::string_view name) const {
    // The cast truncates toward zero: a stored 2.7 reads as 2, -2.7 as -2. The property itself
    // stays a float.
    if (const Value* value = Find(name); value && std::holds_alternative<float>(*value))
        return static_cast<int>(std::get<float>(*value));
    const int* found = Read<int>(name, "GetInt");
    return found ? *found : 0;
}

void Material::SetInt(std::string_view name, int value) {
    _properties.insert_or_assign(std::string(name), value);
}

Engine::Color Material::GetColor(std::string_view name) const {
    const Engine::Color* found = Read<Engine::Color>(name, "GetColor");
    return found ? *found : Engine::Color{};
}

void Material::SetColor(std::string_view name, Engine::Color value) {
    _properties.insert_or_assign(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* found = Read<Vector4>(name, "GetVector");
    return found ? *found : Vector4{};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    _properties.insert_or_assign(std::string(name), value);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    const TextureSlot* found = Read<TextureSlot>(name, "GetTexture");
    return found ? found->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    const Value* previous = Find(name);
    const TextureSlot* existing = previous ? std::get_if<TextureSlot>(previous) : nullptr;
    // Carried over because the slot is replaced whole. A new name, or one that held another kind,
    // starts with a default offset.
    const Engine::Vector2 offset = existing ? existing->offset : Engine::Vector2{};
    _properties.insert_or_assign(std::string(name), TextureSlot{std::move(texture), offset});
}

Engine::Vector2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* found = Read<TextureSlot>(name, "GetTextureOffset");
    return found ? found->offset : Engine::Vector2{};
}

void Material::SetTextureOffset(std::string_view name, Engine::Vector2 offset) {
    const Value* previous = Find(name);
    const TextureSlot* existing = previous ? std::get_if<TextureSlot>(previous) : nullptr;
    // Copies the pointer before insert_or_assign overwrites the slot that `existing` points into;
    // null for a name that held no texture.
    auto texture = existing ? existing->texture : nullptr;
    _properties.insert_or_assign(std::string(name), TextureSlot{std::move(texture), offset});
}

void Material::DisableKeyword(std::string_view keyword) {
    // Finds first because std::set::erase accepts a string_view key only from C++23 on. A keyword
    // that is not enabled is ignored.
    if (auto found = _keywords.find(keyword); found != _keywords.end())
        _keywords.erase(found);
}

} // namespace Engine::Render
