#pragma once

#include "game/utilites/ItemPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Effects {

// Keeps one pool per effect template, under the template's name; a later template of the same name replaces the
// earlier one's pool.
class EffectsManager : public Engine::Component {
public:
    using Pool = Utilites::ItemPool<Engine::Component>;

    std::vector<Engine::ObjectRef<Engine::Transform>> _prototips;

    HALVO_FIELDS(EffectsManager, HALVO_FIELD(_prototips, "_prototips"))

    const std::map<std::string, std::unique_ptr<Pool>>& itemPools() const { return _itemPools; }

protected:
    void Start() override;

private:
    std::map<std::string, std::unique_ptr<Pool>> _itemPools;
};

} // namespace Game::Effects
