/*
 * Passes a button's choice to the next scene through the shared VariblesGlobal::SelectLanguage,
 * since the texts are filled there and not here.
 */
#include "chapter/state/ChangeLanguage.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void ChangeLanguage::describe(engine::Describe<ChangeLanguage>& d) {
  d.loads("main")
      .NS_OP(aEnglish)
      .NS_OP(aRussian)
      .NS_OP(aGerman)
      .NS_OP(aTurkish)
      .NS_OP(aSpanish)
      .NS_OP(aJapanese)
      .NS_OP(BackButon).leads_out();
}

// The name is stored before the scene is loaded, so that the text fill of "main" finds the new
// choice.
void ChangeLanguage::choose(const char* language) {
  VariblesGlobal::SelectLanguage = language;
  BackButon();
}

// These strings must match the names in k_languages letter for letter. An unmatched one, such as
// "english", makes the fill fall back to English.
void ChangeLanguage::aEnglish() { choose("English"); }
void ChangeLanguage::aRussian() { choose("Russian"); }
void ChangeLanguage::aGerman() { choose("German"); }
void ChangeLanguage::aTurkish() { choose("Turkish"); }
void ChangeLanguage::aSpanish() { choose("Spanish"); }
void ChangeLanguage::aJapanese() { choose("Japanese"); }

// Called directly, this leaves SelectLanguage as it was.
void ChangeLanguage::BackButon() { engine().load_scene("main"); }
