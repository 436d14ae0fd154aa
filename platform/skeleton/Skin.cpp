/*
 * Keeps attachments in a plain list searched from the front; merging a skin goes through the same
 * search, attachment by attachment.
 */
#include "platform/skeleton/Skin.h"

#include <algorithm>

namespace Engine::Skeleton {

void Skin::SetAttachment(Attachment attachment) {
    auto same = std::find_if(_attachments.begin(), _attachments.end(), [&](const Attachment& known) {
        return known.slot == attachment.slot && known.name == attachment.name;
    });
    // Replacing in place keeps the list's order. The move has to wait until the search is over,
    // since the search reads the attachment by reference.
    if (same != _attachments.end())
        *same = std::move(attachment);
    else
        _attachments.push_back(std::move(attachment));
}

const Attachment* Skin::GetAttachment(std::string_view slot, std::string_view name) const {
    auto found = std::find_if(_attachments.begin(), _attachments.end(),
                              [&](const Attachment& known) { return known.slot == slot && known.name == name; });
    // Points into the vector, so a later SetAttachment on this skin may invalidate it.
    return found == _attachments.end() ? nullptr : &*found;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this)
        return;
    for (const Attachment& attachment : other._attachments)
        SetAttachment(attachment);
}

} // namespace Engine::Skeleton
