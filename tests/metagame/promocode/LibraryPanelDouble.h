#pragma once

#include "metagame/promocode/LibraryBuildingPanel.h"

#include <cstdint>
#include <string>

namespace PromoCodeTesting {

// The library building's panel until its window exists: the entry field, the code and the entered-today text are
// plain values the test types into and reads.
class LibraryPanelDouble final : public Metagame::PromoCode::LibraryBuildingPanel {
public:
    std::string field;
    std::string shownCode;
    std::int32_t shownEntered = -1;
    std::int32_t shownAllowed = -1;

    void Type(std::string text) {
        field = std::move(text);
        RefreshEnterButton();
    }

    HALVO_FIELDS_DERIVED(LibraryPanelDouble, LibraryBuildingPanel)

protected:
    std::string EnteredCode() const override { return field; }
    void ClearEnteredCode() override { field.clear(); }
    void ShowCode(const std::string& code) override { shownCode = code; }
    void ShowEnteredToday(std::int32_t entered, std::int32_t allowed) override {
        shownEntered = entered;
        shownAllowed = allowed;
    }
};

// Registers the double as "Test.LibraryPanel" with the promo codes' types.
void RegisterLibraryPanelDouble();

} // namespace PromoCodeTesting
