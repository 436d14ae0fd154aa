#pragma once

namespace UI::Metagame {

// The half-transparent cover shown while an advert starts. Implemented by the battle presentation's advert
// fader; until it exists, tests stand in for it.
class IAdsFader {
public:
    virtual ~IAdsFader() = default;
    // Fades the cover and its text in or out.
    virtual void SetVisible(bool value) = 0;
};

} // namespace UI::Metagame
