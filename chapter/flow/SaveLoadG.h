#pragma once
// The chapter game's save document "save.txt": the look sensitivity, the
// furthest chapter escaped from and the four achievements, mirrored from
// VariblesGlobal. SaveData and LoadData are class-wide so that any behaviour
// (and a session script: `call: {op: SaveLoadG.SaveData}`) can call them; a
// SaveLoadG behaviour in a scene makes sure the document exists once the
// scene starts.
//
// Failures never reach the player, as the game never tells him about its
// save document: a missing or damaged document loads nothing, and a failed
// write leaves VariblesGlobal as it is for the next save to try again. A
// load takes every value that parses; a key that is missing or does not
// parse keeps the game's value, is named in the log, and leaves the
// document as it is, and the first save that changes it keeps the original
// as "save.txt.broken" (one bad value never costs the others). The
// save-file library logs damaged files and failed writes itself, and keeps
// a damaged file as "<file>.broken" before it is first replaced.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace platform {
class SaveFileLibrary;
}

namespace chapter {
// Runs after the text fill (-10000) and ahead of the scene's other
// behaviours, so that their first frame already sees the stored values.
inline constexpr int k_save_load_order = -9000;
}  // namespace chapter

class SaveLoadG : public engine::Behaviour {
 public:
  static constexpr const char* k_document = "save.txt";

  // Writes the six values of VariblesGlobal into "save.txt" (opened with its
  // contents, or started empty) and commits the whole document.
  static void SaveData();
  // Reads the six values into VariblesGlobal, key by key, then SaveData.
  // Nothing happens when the document is missing or damaged; a key that is
  // missing or does not parse keeps the game's value and is logged, the
  // other values are read all the same, and the rewrite is skipped.
  static void LoadData();

  // First frame: LoadData if "save.txt" exists, otherwise SaveData (which
  // creates it with the current values).
  void on_first_frame() override;

  static void describe(engine::Describe<SaveLoadG>& d);

  // Where the save-file library of this run is found. The class-wide
  // operations have no run to ask, so the run binds a source at start
  // (chapter::bind_save_library, from install_chapter through the platform
  // hub, or a test); it is asked at every save and load, so a run that moves
  // its data folder is followed. Without one they do nothing. A new run
  // clears the binding; `owner` lets the binder release only its own.
  using LibrarySource = std::function<platform::SaveFileLibrary*()>;
  static void use_library(LibrarySource source, const void* owner = nullptr);
  static void release_library(const void* owner);
  // The library the operations use now, or null.
  static platform::SaveFileLibrary* library();

 private:
  inline static LibrarySource source_;
  inline static const void* owner_ = nullptr;
  // After a load that met a value that does not parse: the next save that
  // changes the document keeps the original aside first.
  inline static bool copy_before_change_ = false;
};
