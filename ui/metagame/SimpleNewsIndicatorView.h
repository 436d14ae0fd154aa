#pragma once

#include "ui/metagame/INewsIndicator.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

namespace UI::Metagame::Windows::MainWindow::View {

// A badge shared by several sources: each steps it up once while it has news and down once when it no longer has.
// It shows while at least one source has news.
class SimpleNewsIndicatorView : public Engine::Component, public INewsIndicator {
public:
    // One step up or down; the count never goes below 0.
    void Refresh(bool hasNews);
    bool HasNews() const override { return _hasNews; }

    int refCount() const { return _refCount; }
    void SetNewIndicator(Engine::UI::Image* image) { _newIndicator = image; }

    HALVO_FIELDS(SimpleNewsIndicatorView, HALVO_FIELD(_newIndicator, "_newIndicator"))

protected:
    void Start() override;

private:
    Engine::ObjectRef<Engine::UI::Image> _newIndicator;
    int _refCount = 0;
    bool _hasNews = false;
};

} // namespace UI::Metagame::Windows::MainWindow::View
