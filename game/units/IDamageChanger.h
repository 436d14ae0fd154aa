#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/FunctionList.h"

namespace Game::Units {

// A change function takes a record and returns the record to use: the same one changed in place, or another
// that its holder keeps alive.
using ChangeHPFunc = Runtime::Delegate<ChangeHPInfo&(ChangeHPInfo&)>;
using ChangeHPFuncList = FunctionList<ChangeHPInfo&(ChangeHPInfo&)>;

// The record the list yields for `record`: each function sees `record`, the last one's answer is used.
inline ChangeHPInfo& ApplyChangeFunctions(const ChangeHPFuncList& functions, ChangeHPInfo& record) {
    return functions.Invoke(record, record);
}

// Every incoming record of a unit passes through the functions registered here (buffs that scale damage).
class IDamageChanger {
public:
    virtual ~IDamageChanger() = default;
    virtual void RegisterChangeDamageFunc(const ChangeHPFunc& func) = 0;
    virtual void UnregisterChangeDamageFunc(const ChangeHPFunc& func) = 0;
};

} // namespace Game::Units
