#pragma once

#include "ui/metagame/IHeroSetter.h"
#include "ui/metagame/NewsIndicatorView.h"

#include "data/models/HeroType.h"

namespace UI::Metagame::Windows::MainWindow::View {

// The item badge of one hero: the selected hero shifted by the editor's shift, wrapping between the bounds, so a
// shift of +1 or -1 shows the news of the next or previous hero. The feature flag and base count are not consulted.
class NewsIndicatorByHeroTypeView : public NewsIndicatorView, public IHeroSetter {
public:
    void RefreshIndicator() override;
    void SetHeroType(::Metagame::HeroType heroType) override;

    ::Metagame::HeroType heroType() const { return _heroType; }
    void SetShift(int shiftType, ::Metagame::HeroType minHeroType, ::Metagame::HeroType maxHeroType) {
        _shiftType = shiftType;
        _minHeroType = minHeroType;
        _maxHeroType = maxHeroType;
    }

    HALVO_FIELDS_DERIVED(NewsIndicatorByHeroTypeView, NewsIndicatorView, HALVO_FIELD(_heroType, "_heroType"),
                         HALVO_FIELD(_minHeroType, "_minHeroType"), HALVO_FIELD(_maxHeroType, "_maxHeroType"),
                         HALVO_FIELD(_shiftType, "_shiftType"))

private:
    ::Metagame::HeroType _heroType = ::Metagame::HeroType::Alesha;
    ::Metagame::HeroType _minHeroType = ::Metagame::HeroType::Alesha;
    ::Metagame::HeroType _maxHeroType = ::Metagame::HeroType::Ilya;
    int _shiftType = 0;
};

} // namespace UI::Metagame::Windows::MainWindow::View
