#pragma once
// The chapter game's four game modes as data: what each changes for the
// enemies (read on their first frame) and for the level start GameLoad
// (kick force and mode icon), and the text keys of its name and description
// on the mode screen. VariblesGlobal::GameMode holds the chosen value.
#include <array>
#include <optional>
#include <string>

#include "chapter/state/VariblesGlobalText.h"

namespace chapter {

struct EnemyModeTuning {
  std::optional<float> speed;  // navigation-agent speed; nullopt keeps the level's speed
  float sight_angle;           // degrees, compared with the angle (0..180) to the player
};

struct GameModeInfo {
  int value;                          // VariblesGlobal::GameMode
  const char* name;                   // "Ghost"; also the mode screen's object for it
  const char* name_key;               // VariblesGlobalText key of the mode's name
  const std::string* name_text;       // that key's field
  const char* description_key;        // key of the mode's description
  const std::string* description_text;
  bool grandparent_catch_ends_game;   // a grandparent's catch loads "gameover"
  EnemyModeTuning grandpa;
  EnemyModeTuning grandma;
  float dog_sight_angle;              // the dog keeps the level's speed in every mode
  std::optional<float> speed_kick;    // SpeedKick set by GameLoad; nullopt keeps the current value
  const char* icon_template;          // spawned by GameLoad under "Canvas", or nullptr
  const char* icon_name;              // the spawned icon's name
};

inline constexpr int k_mode_ghost = 0;
inline constexpr int k_mode_classic = 1;
inline constexpr int k_mode_hard = 2;
inline constexpr int k_mode_easy = 3;

inline constexpr std::array<GameModeInfo, 4> k_game_modes = {{
    {k_mode_ghost, "Ghost", "Text37", &VariblesGlobalText::Text37, "Text40", &VariblesGlobalText::Text40,
     false, {std::nullopt, 150}, {std::nullopt, 130}, 210, std::nullopt, "UI/icoGhost", "icoGhost"},
    {k_mode_classic, "Classic", "Text38", &VariblesGlobalText::Text38, "Text41", &VariblesGlobalText::Text41,
     false, {std::nullopt, 150}, {std::nullopt, 130}, 210, std::nullopt, nullptr, nullptr},
    {k_mode_hard, "Hard", "Text39", &VariblesGlobalText::Text39, "Text42", &VariblesGlobalText::Text42,
     true, {3.8f, 180}, {3.5f, 160}, 240, 750.0f, "UI/icoDevil", "icoDevil"},
    {k_mode_easy, "Easy", "Text55", &VariblesGlobalText::Text55, "Text56", &VariblesGlobalText::Text56,
     false, {2.0f, 100}, {1.8f, 90}, 140, 250.0f, "UI/IcoChick", "IcoChick"},
}};

// The mode of a GameMode value. A value outside 0..3 behaves as Classic does
// everywhere it is read: level speeds, default sight angles, no icon, the
// kick force kept.
constexpr const GameModeInfo& game_mode(int value) {
  return value >= 0 && value < static_cast<int>(k_game_modes.size()) ? k_game_modes[static_cast<std::size_t>(value)]
                                                                      : k_game_modes[k_mode_classic];
}

// Whether an enemy may see (and so catch) the player in this mode: every
// sight test requires GameMode above 0, so Ghost mode hides the player from
// all of them.
constexpr bool enemies_see_player(int game_mode_value) { return game_mode_value > 0; }

}  // namespace chapter
