#pragma once

#include "game/player/IPlayerBody.h"
#include "game/player/Player.h"
#include "game/utilites/statemachine/State.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Player::Testing {

// The hero's body with scripted roll and attack sensors and a scripted auto-attack answer.
class BodyDouble : public Engine::Component, public IPlayerBody {
public:
    AttackType CheckAutoAttack() override { return autoAttack; }
    Engine::Physics2D::Collider2D* GetRollTarget(bool leftSide) override {
        return leftSide ? rollTargetLeft : rollTargetRight;
    }
    void FlyMove(Engine::Vector2 axis) override { flyMoves.push_back(axis); }
    void AddUpdateAction(Runtime::Delegate<void()> action) override { updateActions.push_back(std::move(action)); }
    void IgnoreEnemiesCollision(bool) override {}
    Engine::Vector2 GetHangPoint() override { return {}; }
    void ClearLastHangPoint() override {}
    Engine::Vector3 GetBeamPosition() override { return {}; }
    int RightWallCount() override { return 0; }
    void AddParentObject(Engine::Transform*) override {}
    void RemoveParentObject(Engine::Transform*) override {}
    void Attach(AttachType) override {}
    void Detach() override {}
    Engine::Terrain::TerrainPath* GetBeamPath() override { return nullptr; }
    void SetBeamPath(Engine::Terrain::TerrainPath*) override {}
    ColliderList& GetTargets() override { return targets; }
    ColliderList& GetRunTargets() override { return runTargets; }
    void SetScaleCollider(float scale) override { colliderScales.push_back(scale); }

    AttackType autoAttack = AttackType::NoAttack;
    ColliderList targets;
    ColliderList runTargets;
    Engine::Physics2D::Collider2D* rollTargetLeft = nullptr;
    Engine::Physics2D::Collider2D* rollTargetRight = nullptr;
    std::vector<Runtime::Delegate<void()>> updateActions;
    std::vector<Engine::Vector2> flyMoves;
    std::vector<float> colliderScales;
};

// One state that records each step of the machine with the request flags it saw. Parked in the hero's machine, it
// keeps the real states out of a test of the hero's input.
class RecordingState : public Utilites::StateMachine::State<Player> {
public:
    RecordingState(Player& player, std::vector<std::string>& steps)
        : State(player)
        , _steps(steps) {}
    void Update() override {
        const Player& p = context();
        _steps.push_back(std::string(p.TryJump ? "jump" : "") + (p.TryUse ? "use" : "") + (p.TryRoll ? "roll" : "") +
                         (p.JumpOff ? "+off" : ""));
    }

private:
    std::vector<std::string>& _steps;
};

// Parks the hero's machine, built by Init, in a recording state that it never leaves; the state Init started in is
// left as a transition would leave it.
inline void ParkStateMachine(Player& player, std::vector<std::string>& steps) {
    Utilites::StateMachine::StateMachine& machine = *player.stateMachine();
    machine.currentState()->Exit();
    machine.InitCurrentState(machine.In(std::make_unique<RecordingState>(player, steps)));
}

} // namespace Game::Player::Testing
