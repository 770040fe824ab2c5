/*
 * Takes the player's choice of mode and carries it to the story. on_first_frame sets the default
 * mode and the labels; each mode button goes through select, which updates the tick images,
 * VariblesGlobal::GameMode and the description together; StartGame spawns the loading panel and
 * sets the flag on which on_frame loads "story". The chosen mode travels on in VariblesGlobal, not
 * through the scene load.
 */
#include "chapter/flow/pregame.h"

#include "chapter/flow/AdFront.h"
#include "chapter/ui/ShowInfoBox.h"
#include "chapter/state/GameModes.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

void pregame::describe(engine::Describe<pregame>& d) {
  d.NS_FIELD(ImgCheck)
      .NS_FIELD(ImgUnCheck)
      .NS_STATE(startRequested)
      .NS_OP(SelectGhost)
      .NS_OP(SelectClassic)
      .NS_OP(SelectHard)
      .NS_OP(SelectEasy)
      .NS_OP(StartGame).leads_out()
      .looks_up("Ghost")
      .looks_up("Easy")
      .looks_up("Classic")
      .looks_up("Hard")
      .looks_up("TextGhost")
      .looks_up("TextEasy")
      .looks_up("TextClassic")
      .looks_up("TextHard")
      .looks_up("TextStart")
      .looks_up("TextDesc")
      .looks_up("TextTitle")
      .looks_up("Canvas")
      .spawns("UI/PanelLoad")
      .loads("story");
}

void pregame::on_first_frame() {
  engine::Engine& e = engine();
  startRequested = false;
  VariblesGlobal::GameMode = chapter::k_mode_classic;
  chapter::set_label_text(e, "TextGhost", VariblesGlobalText::Text37);
  chapter::set_label_text(e, "TextEasy", VariblesGlobalText::Text55);
  chapter::set_label_text(e, "TextClassic", VariblesGlobalText::Text38);
  chapter::set_label_text(e, "TextHard", VariblesGlobalText::Text39);
  chapter::set_label_text(e, "TextStart", VariblesGlobalText::Text25);
  chapter::set_label_text(e, "TextDesc", VariblesGlobalText::Text41);
  chapter::set_label_text(e, "TextTitle", VariblesGlobalText::Text43);
}

void pregame::on_frame() {
  if (!startRequested) return;
  // Both globals are set before the load call, so that they hold their values by the time the next
  // scene can read them.
  VariblesGlobal::ShowADinter = true;
  VariblesGlobal::LoadScene = "story";
  engine().load_scene("story");
}

void pregame::select(int mode) {
  engine::Engine& e = engine();
  const chapter::GameModeInfo& chosen = chapter::game_mode(mode);
  for (const chapter::GameModeInfo& m : chapter::k_game_modes) {
    // The mode's name is also the name of its button object, so the table and the scene must
    // agree; a button that is not found is skipped without a log entry.
    engine::SceneObject* button = e.find_including_inactive(m.name);
    engine::Image* image = button ? button->get<engine::Image>() : nullptr;
    // The comparison is by address, so it relies on game_mode returning a reference to an entry of
    // k_game_modes itself; a copy would leave every button unticked.
    if (image) image->sprite = &m == &chosen ? ImgCheck : ImgUnCheck;
  }
  VariblesGlobal::GameMode = mode;
  chapter::set_label_text(e, "TextDesc", *chosen.description_text);
}

void pregame::SelectGhost() { select(chapter::k_mode_ghost); }
void pregame::SelectClassic() { select(chapter::k_mode_classic); }
void pregame::SelectHard() { select(chapter::k_mode_hard); }
void pregame::SelectEasy() { select(chapter::k_mode_easy); }

void pregame::StartGame() {
  VariblesGlobal::ShowADinter = true;
  chapter::spawn_load_panel(engine());
  startRequested = true;
}
