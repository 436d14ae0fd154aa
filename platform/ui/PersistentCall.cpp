#include "platform/ui/PersistentCall.h"

namespace Engine::UI {

std::vector<PersistentMethods::Entry>& PersistentMethods::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace Engine::UI
