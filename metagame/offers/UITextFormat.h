#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Metagame::Offers {

// Fills the text label on its object from a composite format ("{0}" …); scenes bind SetText to events.
class UITextFormat : public Engine::Component {
public:
    void SetText(std::vector<std::string> args);

    HALVO_FIELDS(UITextFormat, HALVO_FIELD(_format, "_format"))

private:
    std::string _format;
};

} // namespace Metagame::Offers
