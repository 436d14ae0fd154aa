#pragma once

#include "data/views/BaseRefreshInfo.h"

#include <memory>

namespace UI::Utils {

// One item of a recycling list. The modified flag makes the list redraw only the items that changed.
class BaseSlotWrapper {
public:
    virtual ~BaseSlotWrapper() = default;

    // The base only marks the item modified; derived items may keep the record first.
    virtual void Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info);
    virtual std::shared_ptr<::Metagame::BaseRefreshInfo> GetInfo() const { return nullptr; }
    // Ordering of derived items for sorting; the base answers 0.
    virtual int CompareTo(const BaseSlotWrapper& baseSlot) const;

    void Modify() { _modified = true; }
    bool IsModified() const { return _modified; }
    void ClearModified() { _modified = false; }

protected:
    bool _modified = false;
};

} // namespace UI::Utils
