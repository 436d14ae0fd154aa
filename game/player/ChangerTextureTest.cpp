/*
 * OnEnable remembers the material's current texture, Update counts _t down and swaps textures, and
 * OnDestroy puts the remembered one back.
 */
#include "game/player/ChangerTextureTest.h"

#include "platform/engine/Time.h"

namespace Game::Player {

void ChangerTextureTest::OnEnable() {
    if (_material)
        _baseTexture = _material->mainTexture();
}

void ChangerTextureTest::Update() {
    if (_t >= 0.0f) {
        _t -= static_cast<float>(Engine::Time::deltaTime());
        return;
    }
    _t = 1.0f;
    if (!_material || _textures.empty())
        return;
    // The index advances before use: from 0, a list of three shows 1, 2, 0.
    ++_index;
    if (_index < 0 || _index >= static_cast<std::int32_t>(_textures.size()))
        _index = 0;
    _material->SetMainTexture(_textures[static_cast<std::size_t>(_index)]);
}

void ChangerTextureTest::OnDestroy() {
    if (_material)
        _material->SetMainTexture(_baseTexture);
}

} // namespace Game::Player
