#pragma once

#include "ui/metagame/BaseProductPanel.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/CloseButton.h"
#include "ui/metagame/ContentHaveSeen.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "data/models/EntityType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <functional>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace UI::Metagame::Windows::MainWindow {

// The production tab: one panel per building, one shown at a time, with the neighbours' names beside it. The
// selected panel survives closing and reopening.
class ProductionWindow : public BaseWindow {
public:
    using BaseWindow::Open;

    // Picks the panel of a production state; another state keeps the current panel.
    void Open(const OpenBaseWindowInfo& info) override;
    void Close() override;
    // Showing, and the record's state is the panel on screen.
    bool IsWindowOpened(const OpenBaseWindowInfo& info) const override;
    // Particle effects register here; they run while the window is open.
    void RegisterActivator(std::function<void(bool)> activator);

    void SelectNextPanel();
    void SelectPrevPanel();
    void Select();

    int index() const { return _index; }
    ContentHaveSeen& contentHaveSeen() { return _contentHaveSeen; }

    // Editor values.
    void SetBuildingNames(Engine::UI::LocalizedText* left, Engine::UI::LocalizedText* right);
    void SetPanels(std::vector<Engine::ObjectRef<BaseProductPanel>> panels) { _panels = std::move(panels); }
    void SetCloseButton(UI::Metagame::View::CloseButton* closeButton) { _closeButton = closeButton; }
    void SetNewsIndicators(std::vector<Engine::ObjectRef<Engine::Component>> indicators) {
        _newsIndicators = std::move(indicators);
    }
    void SetSeenEntityTypes(std::vector<::Metagame::EntityType> types) { _seenEntityTypes = std::move(types); }

    HALVO_FIELDS_DERIVED(ProductionWindow, BaseWindow, HALVO_FIELD(_leftBuildingName, "_leftBuildingName"),
                         HALVO_FIELD(_rightBuildingName, "_rightBuildingName"), HALVO_FIELD(_panels, "_panels"),
                         HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_newsIndicators, "_newsIndicators"),
                         HALVO_FIELD(_seenEntityTypes, "_seenEntityTypes"),
                         HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;

private:
    static int PanelOf(Data::MapScreenState state);

    Engine::ObjectRef<Engine::UI::LocalizedText> _leftBuildingName;
    Engine::ObjectRef<Engine::UI::LocalizedText> _rightBuildingName;
    std::vector<Engine::ObjectRef<BaseProductPanel>> _panels;
    RegisterRefreshEvent _registrRefreshEvent;
    Engine::ObjectRef<UI::Metagame::View::CloseButton> _closeButton;
    std::vector<Engine::ObjectRef<Engine::Component>> _newsIndicators;
    std::vector<::Metagame::EntityType> _seenEntityTypes;
    ContentHaveSeen _contentHaveSeen;
    Engine::ObjectRef<MetaGameUIController> _metaGameUIController;
    std::vector<std::function<void(bool)>> _entityActivator;
    int _index = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
