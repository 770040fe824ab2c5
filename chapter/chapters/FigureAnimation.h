#pragma once
// The figures of the chapter game play one animation bool at a time: the
// one asked for is set and every other of the figure's bools cleared. The
// grandparents' bools and the dog's are listed here for the figures that
// stand outside the play levels (cut-scenes, character screens).
#include <initializer_list>
#include <string>

#include "engine/anim/Animator.h"

namespace chapter {

inline constexpr std::initializer_list<const char*> k_grandparent_bools = {"die", "search", "idle", "attack", "walk"};
inline constexpr std::initializer_list<const char*> k_dog_bools = {"isIdle", "isWalking", "isWalking2", "isAttacking",
                                                                   "isEat"};

// Sets `name` (the others of `bools` false) unless it is already `current`.
inline void play_one(engine::Animator* animator, std::string& current, const char* name,
                     std::initializer_list<const char*> bools) {
  if (current == name) return;
  current = name;
  if (!animator) return;
  for (const char* b : bools) animator->set_bool(b, false);
  animator->set_bool(name, true);
}

}  // namespace chapter
