#pragma once

#include "metagame/offers/OfferItem.h"

#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// A row of the offer items table: what one purchase or one step of an offer grants, at which real-money product
// and discount.
class OfferItemsModel {
public:
    using GetItemsFunc = std::function<std::vector<OfferItem>()>;

    OfferItemsModel() = default;
    OfferItemsModel(std::string id, std::string billingProductId, int discount, std::vector<OfferItem> items);

    // The one row that stands for "no row": no id, no items. It takes no items function.
    static OfferItemsModel& empty();

    const std::string& id() const { return _id; }
    const std::string& billingProductId() const { return _billingProductId; }
    int discount() const { return _discount; }
    // What the items function gives while one is set, else the row's own items.
    std::vector<OfferItem> items() const;

    // Makes `items` answer through `func` until the returned handle is dropped or another function is set (the
    // earlier handle then does nothing). The shared empty row refuses: the handle is inert and `items` stays empty.
    [[nodiscard]] Runtime::ScopedSubscription SetGetItemsFunc(GetItemsFunc func);

    // The items cell: "itemId:count" lines. A count that is no integer reads 0; a count of 0 is written as the id
    // alone.
    std::string itemsString() const;
    void SetItemsString(std::string_view text);

    HALVO_FIELDS(OfferItemsModel, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_billingProductId, "_billingProductId"),
                 HALVO_FIELD(_discount, "_discount"), HALVO_FIELD(_items, "_items"))

private:
    // The run-time function; a copied row starts without one, so a function set on one row never reaches another.
    class ItemsFuncSlot {
    public:
        ItemsFuncSlot() = default;
        ItemsFuncSlot(const ItemsFuncSlot&) {}
        ItemsFuncSlot& operator=(const ItemsFuncSlot&) { return *this; }

        struct State {
            GetItemsFunc func;
            std::uint64_t registration = 0;
        };
        std::shared_ptr<State> state;
    };

    std::string _id;
    std::string _billingProductId;
    int _discount = 0;
    std::vector<OfferItem> _items;
    ItemsFuncSlot _getItemsFunc;
};

} // namespace Metagame::Offers
