#pragma once

#include "platform/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halvo::Testing {

// An animator controller of the parameters and a single state named `state`, without transitions: the state never
// changes and a trigger stays pending until it is reset, so a test reads every parameter the code under test set.
inline std::shared_ptr<const Engine::AnimatorController>
OneStateController(std::vector<Engine::AnimatorControllerParameter> parameters, std::string state = "Idle") {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = std::move(parameters);
    Engine::AnimatorControllerLayer layer;
    Engine::AnimatorState only;
    only.name = std::move(state);
    layer.states.push_back(std::move(only));
    controller->layers.push_back(std::move(layer));
    return controller;
}

} // namespace Halvo::Testing
