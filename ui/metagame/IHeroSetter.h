#pragma once

#include "data/models/HeroType.h"

namespace UI::Metagame::Windows::MainWindow::View {

// A badge that follows the hero selected in the smithy.
class IHeroSetter {
public:
    virtual ~IHeroSetter() = default;
    virtual void SetHeroType(::Metagame::HeroType heroType) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow::View
