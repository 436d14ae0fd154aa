#pragma once

#include "core/adapters/TriggerEnabledEvent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

namespace Metagame::Offers {

class OffersTransitionItem;

// The slide between two pages: the outgoing one under the current root, the incoming one under the next root
// while the animation plays; at its end the outgoing page is parked under the pages root and the incoming one
// sits under the current root.
class OffersTransitionAnimator final : public Engine::Component {
public:
    // Taken by value: a listener of `finished` may let go of the caller's.
    using Item = std::shared_ptr<OffersTransitionItem>;

    // Finishes a running slide first; the caller fires the animation's trigger.
    void SetupTransition(Item current, Item next);
    void Finish();
    void Close() { Finish(); }
    void R2L(Item current, Item next);
    void L2R(Item current, Item next);
    // The whole slide at once, without an animation.
    void SwitchImmediate(Item current, Item next);
    void SetCurrent(Item current);
    void SetParents();
    // A slide runs and the item is its outgoing or incoming one.
    bool InTransition(const Item& item) const;

    const Item& current() const { return _current; }
    // Raised at the end of every Finish.
    Runtime::Event<>& finished() { return _finished; }

    HALVO_FIELDS(OffersTransitionAnimator, HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_l2rTrigger, "_l2rTrigger"),
                 HALVO_FIELD(_r2lTrigger, "_r2lTrigger"), HALVO_FIELD(_currentRoot, "_currentRoot"),
                 HALVO_FIELD(_nextRoot, "_nextRoot"), HALVO_FIELD(_pagesRoot, "_pagesRoot"),
                 HALVO_FIELD(_finishTrigger, "_finishTrigger"), HALVO_FIELD(_next2Current, "_next2Current"))

private:
    void Next2CurrentOnEnable();
    void Subscribe(bool subscribe);
    void Fire(const std::string& trigger);

    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _l2rTrigger = "L2R";
    std::string _r2lTrigger = "R2L";
    Engine::ObjectRef<Engine::Transform> _currentRoot;
    Engine::ObjectRef<Engine::Transform> _nextRoot;
    Engine::ObjectRef<Engine::Transform> _pagesRoot;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _finishTrigger;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _next2Current;
    Item _current;
    Item _next;
    Runtime::Event<> _finished;
};

} // namespace Metagame::Offers
