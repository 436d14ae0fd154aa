/*
 * Extends the purchase fixture with the surroundings of an offer page: an items table, currency
 * mappings, a character preview and a page root. Tests fill the table with SetRow, ask for cells
 * and timers, which hang under the page root unless another parent is given, and read the cells
 * back with Shown. The templates that the cells are copied from stay with the fixture until the
 * test ends.
 */
#pragma once

#include "tests/metagame/offers/PurchaseTestSupport.h"

#include "metagame/offers/CurrencyOffersTextView.h"
#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame::Offers::Testing {

// The sprite has no texture, only a 4 by 4 rectangle; its name is what tells one from another.
inline Engine::UI::SpriteRef NamedSprite(const std::string& name) {
    auto sprite = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 4, 4});
    sprite->SetName(name);
    return sprite;
}

// The price button's fixture with what the pages around it share: an items table holding the offer's row,
// emeralds and gold mapped to currency cells (gold as "{0} gold"), a character preview without views, and cells
// made from small templates.
class PagesFixture : public PurchaseFixture {
protected:
    PagesFixture() {
        currencies.SetMappings(
            {{"Currency_Emerald", "{0}", NamedSprite("emerald")}, {"Currency_Gold", "{0} gold", NamedSprite("gold")}});
        heroService = Engine::SceneObject::Create("Preview")->AddComponent<HeroRenderTextureService>();
        pageRoot = Engine::SceneObject::Create("Page");
    }

    // The offer's one row, with the fixture's product.
    void SetRow(std::vector<OfferItem> items) {
        // Replaces the whole table, so the offer's row is the only one and sits at index 0. A
        // second call drops the row set before it.
        itemsConfig.data = {OfferItemsModel(RowId, ProductId, 0, std::move(items))};
    }

    // Each cell carries its own text and icon, wired through the ids in the template: `_text`
    // points at id 2 and `_image` at id 3.
    std::vector<CurrencyOffersView*> CurrencyCells(int count, Engine::SceneObject* parent = nullptr) {
        std::vector<CurrencyOffersView*> cells;
        for (int i = 0; i < count; ++i)
            cells.push_back(Cell<CurrencyOffersView>(R"({"objects": [{"name": "Cell", "components": [
                {"type": "CurrencyOffersView", "id": 1, "fields": {"_text": {"ref": 2}, "_image": {"ref": 3}}}],
                "children": [{"name": "Text", "components": [{"type": "Text", "id": 2}]},
                             {"name": "Icon", "components": [{"type": "Image", "id": 3}]}]}]})",
                                                     parent));
        return cells;
    }
    // The text component sits on the cell's own object here, not on a child as in CurrencyCells;
    // Shown finds it in both layouts.
    std::vector<CurrencyOffersTextView*> TextCells(int count, Engine::SceneObject* parent = nullptr) {
        std::vector<CurrencyOffersTextView*> cells;
        for (int i = 0; i < count; ++i)
            cells.push_back(Cell<CurrencyOffersTextView>(R"({"objects": [{"name": "Cell", "components": [
                {"type": "Text", "id": 2}, {"type": "CurrencyOffersTextView", "id": 1, "fields": {"_text": {"ref": 2}}}]}]})",
                                                         parent));
        return cells;
    }
    TimerOfferView* Timer(Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create("Timer", parent ? parent : pageRoot)->AddComponent<TimerOfferView>();
    }

    // What a cell shows: its text while shown, "-" while hidden.
    template <class TCell> static std::vector<std::string> Shown(const std::vector<TCell*>& cells) {
        // The result keeps the order of the cells: a shown "5" followed by a hidden cell gives
        // {"5", "-"}. A cell needs a text on itself or below it, or the lookup has nothing to
        // read.
        std::vector<std::string> shown;
        for (const TCell* cell : cells)
            shown.push_back(cell->sceneObject().activeSelf()
                                ? cell->template GetComponentInChildren<Engine::UI::Text>(true)->text()
                                : "-");
        return shown;
    }

    CurrencyViewConfig currencies;
    OffersItemsConfig itemsConfig;
    HeroRenderTextureService* heroService = nullptr;
    Engine::SceneObject* pageRoot = nullptr;

private:
    // Reads the template anew for every cell, places a copy under the parent or the page root, and
    // returns the wanted component of the copy's top object. The component must therefore sit on
    // the top object and not on a child.
    template <class TCell> TCell* Cell(const char* json, Engine::SceneObject* parent) {
        auto read = Engine::Template::Read(json, "Cell.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        // The reference is valid only until the next emplace_back may move the vector's elements,
        // so it is used at once.
        const auto& cellTemplate = _templates.emplace_back(std::move(read).value());
        Engine::SceneObject* object =
            Engine::Object::Instantiate(cellTemplate.get(), &(parent ? parent : pageRoot)->transform());
        return object->GetComponent<TCell>();
    }

    // Owns the templates of all cells made so far, one per cell.
    std::vector<std::unique_ptr<Engine::Template>> _templates;
};

} // namespace Metagame::Offers::Testing
