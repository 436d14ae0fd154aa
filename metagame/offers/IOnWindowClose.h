#pragma once

#include <functional>

namespace Metagame::Offers {

// A page that may veto closing (a confirmation first): false keeps `closeAction`, which the page runs itself once
// closing is allowed.
class IOnWindowClose {
public:
    virtual ~IOnWindowClose() = default;
    virtual bool CanClose(std::function<void()> closeAction) = 0;
};

} // namespace Metagame::Offers
