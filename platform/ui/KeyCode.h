#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Engine::UI {

// A keyboard key as scene data stores it: printable keys by their (lower case) character code, the others from
// 256 on. The window maps each physical key position to one of these, so other layouts work alike.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1 = 49,
    Alpha2 = 50,
    Alpha3 = 51,
    Alpha4 = 52,
    Alpha5 = 53,
    Alpha6 = 54,
    Alpha7 = 55,
    Alpha8 = 56,
    Alpha9 = 57,
    A = 97,
    B = 98,
    C = 99,
    D = 100,
    E = 101,
    F = 102,
    G = 103,
    H = 104,
    I = 105,
    J = 106,
    K = 107,
    L = 108,
    M = 109,
    N = 110,
    O = 111,
    P = 112,
    Q = 113,
    R = 114,
    S = 115,
    T = 116,
    U = 117,
    V = 118,
    W = 119,
    X = 120,
    Y = 121,
    Z = 122,
    UpArrow = 256,
    DownArrow = 257,
    RightArrow = 258,
    LeftArrow = 259,
    LeftShift = 260,
    RightShift = 261,
    LeftControl = 262,
    RightControl = 263,
};

HALVO_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5,
           Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X,
           Y, Z, UpArrow, DownArrow, RightArrow, LeftArrow, LeftShift, RightShift, LeftControl, RightControl)

} // namespace Engine::UI
