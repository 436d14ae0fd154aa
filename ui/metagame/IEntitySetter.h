#pragma once

namespace UI::Metagame::View {

// A news badge that follows the production panel on screen. Implemented by the badge of entity types.
class IEntitySetter {
public:
    virtual ~IEntitySetter() = default;
    virtual void SetEntitySelectedIndex(int index) = 0;
};

} // namespace UI::Metagame::View
