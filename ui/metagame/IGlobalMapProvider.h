#pragma once

namespace UI::Metagame {

// Switches the map itself on and off while a full window covers it. The UI controller implements it.
class IGlobalMapProvider {
public:
    virtual ~IGlobalMapProvider() = default;
    virtual void OpenGlobalMap() = 0;
    virtual void CloseGlobalMap() = 0;
};

} // namespace UI::Metagame
