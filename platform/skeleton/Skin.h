#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Skeleton {

// What a slot can show: an attachment has a name within its slot and the atlas region it draws.
struct Attachment {
    std::string slot;
    std::string name;
    std::string path;

    HALVO_FIELDS(Attachment, HALVO_FIELD(slot, "slot"), HALVO_FIELD(name, "name"), HALVO_FIELD(path, "path"))
};

// A named set of attachments, at most one per slot and name. Skins of the data are authored; the game also
// composes its own (a hero's look from its base skin and the skins of its equipment).
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name)
        : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    const std::vector<Attachment>& attachments() const { return _attachments; }

    // Adds the attachment, or replaces the one with the same slot and name.
    void SetAttachment(Attachment attachment);
    const Attachment* GetAttachment(std::string_view slot, std::string_view name) const;
    // Copies every attachment of `other` into this skin, in its order, by SetAttachment: so the later of
    // several added skins wins for a slot and name they share.
    void AddSkin(const Skin& other);

    HALVO_FIELDS(Skin, HALVO_FIELD(_name, "name"), HALVO_FIELD(_attachments, "attachments"))

private:
    std::string _name;
    std::vector<Attachment> _attachments;
};

} // namespace Engine::Skeleton
