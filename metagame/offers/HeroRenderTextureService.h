#pragma once

#include "metagame/offers/HeroRenderTextureViewBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Engine::Render {
class Camera;
}

namespace Metagame::Offers {

class OfferItem;

// The character preview the offer pages share: one camera and a view per character key; a page sets the key and
// switches the preview on.
class HeroRenderTextureService : public Engine::Component {
public:
    void SetCamera(Engine::Render::Camera* camera);
    void SetHeroes(std::vector<HeroRenderTextureViewBase*> heroes);

    const std::string& heroKey() const { return _heroKey; }
    void SetHeroKey(std::string key) { _heroKey = std::move(key); }

    // The camera runs exactly when `value`; only the view with the current key shows its character, and only then.
    void SetEnabled(bool value);
    // Dresses the current key's hero in the items; nothing for another kind of view or no view.
    void EquipHero(const std::vector<OfferItem>& items);
    // The first view with the current key; none when no view has it, so a page then shows no character.
    HeroRenderTextureViewBase* GetRenderTextureView() const;

    HALVO_FIELDS(HeroRenderTextureService, HALVO_FIELD(_camera, "_camera"), HALVO_FIELD(_heroes, "_heroes"),
                 HALVO_FIELD(_heroKey, "heroKey"))

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    std::vector<Engine::ObjectRef<HeroRenderTextureViewBase>> _heroes;
    std::string _heroKey;
};

} // namespace Metagame::Offers
