#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureAsset.h"
#include "platform/ui/Image.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// The content-package asset a wrapped type is stored as.
template <typename T> struct LoaderAsset;

template <> struct LoaderAsset<Engine::Render::Sprite> {
    using Type = Engine::Render::SpriteAsset;
    static std::shared_ptr<Engine::Render::Sprite> From(Type* asset) { return asset ? asset->sprite() : nullptr; }
};

template <> struct LoaderAsset<Engine::Render::Texture2D> {
    using Type = Engine::Render::TextureAsset;
    static std::shared_ptr<Engine::Render::Texture2D> From(Type* asset) { return asset ? asset->texture() : nullptr; }
};

// Holds a row's icon or skin: the asset it was made with is served at once, and a full asset set later is passed
// on to everyone who asked meanwhile. Sprites and textures are shared immutable values, so the wrapper keeps them;
// the UI images it fills are held weakly.
template <typename T> class LoaderWrapper {
public:
    using Pointer = std::shared_ptr<T>;
    using Setter = std::function<void(const Pointer&)>;

    explicit LoaderWrapper(Pointer spriteLow)
        : _spriteLow(std::move(spriteLow)) {}
    // Over an asset loaded from a content package; null gives a wrapper over nothing.
    explicit LoaderWrapper(typename LoaderAsset<T>::Type* asset)
        : _spriteLow(LoaderAsset<T>::From(asset)) {}

    // The full asset once set, else the one given at construction (either may be null).
    const Pointer& GetSprite() const { return _sprite ? _sprite : _spriteLow; }

    // Calls the setter now with what there is; without a full asset yet, once more when it arrives.
    void SpriteSetter(Setter setter) {
        if (!setter) {
            return;
        }
        if (_sprite) {
            setter(_sprite);
            return;
        }
        _spriteUpdater.push_back(setter);
        setter(_spriteLow);
    }

    // Shows the sprite on the image now and, without a full sprite yet, the full one when it arrives if the image
    // still exists then. Nothing for a null image or a wrapper of another asset type.
    void IconSetter(Engine::UI::Image* image) {
        if constexpr (std::same_as<T, Engine::Render::Sprite>) {
            if (image == nullptr) {
                return;
            }
            if (_sprite) {
                image->SetSprite(_sprite);
                return;
            }
            _spriteUpdater.push_back([target = Engine::ObjectRef<Engine::UI::Image>(image)](const Pointer& sprite) {
                if (Engine::UI::Image* shown = target.Get()) {
                    shown->SetSprite(sprite);
                }
            });
            image->SetSprite(_spriteLow);
        }
    }

    // Stores the full asset and calls the waiting setters once with it.
    void SetSprite(Pointer sprite) {
        _sprite = std::move(sprite);
        std::vector<Setter> waiting = std::exchange(_spriteUpdater, {});
        for (const Setter& setter : waiting) {
            setter(_sprite);
        }
    }

private:
    Pointer _spriteLow;
    Pointer _sprite;
    std::vector<Setter> _spriteUpdater;
};

using SpriteLoaderWrapper = LoaderWrapper<Engine::Render::Sprite>;
using TextureLoaderWrapper = LoaderWrapper<Engine::Render::Texture2D>;

} // namespace Metagame::MetagameTablesData
