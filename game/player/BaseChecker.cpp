/*
 * Turns trigger contacts into a flag that rises at once and falls late, and tells its subscribers
 * when it is re-evaluated.
 */
#include "game/player/BaseChecker.h"

namespace Game::Player {

Engine::Physics2D::Collider2D* BaseChecker::GetFirstCollider() const {
    return _cols.empty() ? nullptr : _cols.front().Get();
}

Engine::Transform* BaseChecker::GetFirstTarget() const {
    const Engine::Physics2D::Collider2D* collider = GetFirstCollider();
    return collider ? &collider->transform() : nullptr;
}

void BaseChecker::AddUpdateAction(UpdateAction action) {
    _updateAction.push_back(std::move(action));
}

void BaseChecker::RemoveUpdateAction(const UpdateAction& action) {
    for (auto it = _updateAction.rbegin(); it != _updateAction.rend(); ++it)
        if (*it == action) {
            // A reverse iterator's base() is one past its element, so stepping on first gives the
            // element itself.
            _updateAction.erase(std::next(it).base());
            return;
        }
}

void BaseChecker::RaiseUpdate() const {
    // Iterates over a copy, so an action may add or remove entries while it runs; the change
    // counts from the next raise.
    const std::vector<UpdateAction> actions = _updateAction;
    for (const UpdateAction& action : actions)
        if (action)
            action();
}

void BaseChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (other.isTrigger())
        return;
    // Stops a pending Uncheck. With the 0.2 s timeout, leaving at 1.0, returning at 1.1 and
    // leaving at 1.15 would otherwise drop the flag at 1.2 instead of 1.35.
    StopAllCoroutines();
    _cols.emplace_back(&other);
    _check = true;
    RaiseUpdate();
}

void BaseChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (other.isTrigger())
        return;
    RemoveOne(_cols, other);
    StartCoroutine(Uncheck());
}

Engine::Routine BaseChecker::Uncheck() {
    co_await Engine::WaitForSeconds{_timeoutUnchecked};
    // Recomputed from the list, so the flag stays up while another collider is still inside.
    _check = !_cols.empty();
    RaiseUpdate();
}

} // namespace Game::Player
