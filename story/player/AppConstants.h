#pragma once
// Numbers shared by the story game's player and interaction code.

class AppConstants {
 public:
  AppConstants() = delete;

  // The physics layer of objects that can take the look-and-use focus.
  static constexpr int InteractableLayerCode = 9;
};
