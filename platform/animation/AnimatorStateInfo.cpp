/*
 * Answers name and tag queries by hashing the given text and comparing it with the hashes stored
 * in the info.
 */
#include "platform/animation/AnimatorStateInfo.h"

#include "platform/animation/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

} // namespace Engine
