#pragma once

#include "ui/metagame/IEntitySetter.h"
#include "ui/metagame/NewsIndicatorUnlockContentView.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// The feature badge of the production panel next to the one shown: the panel index shifted by the editor's shift,
// wrapping around the list of entity types.
class NewsIndicatorByEntityTypeView : public NewsIndicatorUnlockContentView, public UI::Metagame::View::IEntitySetter {
public:
    void RefreshIndicator() override;
    void SetEntitySelectedIndex(int index) override;

    int index() const { return _index; }
    void SetEntityTypes(std::vector<::Metagame::EntityType> entityTypes, int shiftType) {
        _entityTypes = std::move(entityTypes);
        _shiftType = shiftType;
    }

    HALVO_FIELDS_DERIVED(NewsIndicatorByEntityTypeView, NewsIndicatorUnlockContentView, HALVO_FIELD(_index, "_index"),
                         HALVO_FIELD(_entityTypes, "_entityTypes"), HALVO_FIELD(_shiftType, "_shiftType"))

private:
    int _index = 0;
    std::vector<::Metagame::EntityType> _entityTypes;
    bool _missingTypesLogged = false;
    int _shiftType = 0;
};

} // namespace UI::Metagame::Windows::MainWindow::View
