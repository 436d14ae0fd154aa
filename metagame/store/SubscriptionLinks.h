#pragma once

#include <string>

namespace Engine::UI {
class Button;
}

namespace Metagame::Store::SubscriptionLinks {

// Makes the button's only runtime listener open the translation of the term with the system.
void BindLink(Engine::UI::Button* button, const std::string& urlTerm);

} // namespace Metagame::Store::SubscriptionLinks
