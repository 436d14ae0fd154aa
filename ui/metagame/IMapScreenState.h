#pragma once

namespace UI {

// Whether the bare map shows, with nothing over it.
class IMapScreenState {
public:
    virtual ~IMapScreenState() = default;
    virtual bool IsMapOpened() const = 0;
};

} // namespace UI
