/*
 * Ties a building id to the scene objects that present it, so that an owner can go through a list
 * of these and pick by id.
 */
#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// One building's picture with its title and description, whose translations take format parameters.
class BuildingView {
public:
    // The comparison is exact, including case. An empty id matches a view whose id was left empty.
    bool Match(std::string_view id) const { return _buildingId == id; }
    // The setters are const because they change the referenced objects and not this record, which
    // lets the switcher call them over a const list.
    void SetActive(bool active) const;
    void SetTitle(std::vector<std::string> args) const;
    void SetDescription(std::vector<std::string> args) const;

    const std::string& buildingId() const { return _buildingId; }

    HALVO_FIELDS(BuildingView, HALVO_FIELD(_buildingId, "_buildingId"), HALVO_FIELD(_building, "_building"),
                 HALVO_FIELD(_locTitle, "_locTitle"), HALVO_FIELD(_locDescription, "_locDescription"))

private:
    std::string _buildingId;
    Engine::ObjectRef<Engine::SceneObject> _building;
    Engine::ObjectRef<Engine::UI::LocalizedText> _locTitle;
    Engine::ObjectRef<Engine::UI::LocalizedText> _locDescription;
};

} // namespace Metagame::Offers
