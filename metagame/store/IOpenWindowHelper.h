#pragma once

#include "data/global/FromScreen.h"

namespace Metagame::Store {

// The window-opening service of the store window: where the store was last opened from. The slots find it among
// their parents.
class IOpenWindowHelper {
public:
    virtual ~IOpenWindowHelper() = default;
    virtual Data::FromScreen GetFromScreen() const = 0;
};

} // namespace Metagame::Store
