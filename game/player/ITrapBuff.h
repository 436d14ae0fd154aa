#pragma once

namespace Game::Player {

// The trap-buster buff: after trap damage the hero's hits are multiplied for a while. Implemented by the battle
// abilities' TrapBuff component (enemies, bosses and battle abilities), which registers with the component
// registry under the name "TrapBuff"; the hero adds it to its own object.
class ITrapBuff {
public:
    virtual ~ITrapBuff() = default;
    // Keeps the wait of `time` seconds and the factor on the hero's hits.
    virtual void Initialization(float time, float percentDamage) = 0;
    // (Re)starts the multiplied hits for the wait.
    virtual void Apply() = 0;
};

} // namespace Game::Player
