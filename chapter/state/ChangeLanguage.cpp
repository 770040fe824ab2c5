#include "chapter/state/ChangeLanguage.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void ChangeLanguage::describe(engine::Describe<ChangeLanguage>& d) {
  d.op("aEnglish", &ChangeLanguage::aEnglish)
      .op("aRussian", &ChangeLanguage::aRussian)
      .op("aGerman", &ChangeLanguage::aGerman)
      .op("aTurkish", &ChangeLanguage::aTurkish)
      .op("aSpanish", &ChangeLanguage::aSpanish)
      .op("aJapanese", &ChangeLanguage::aJapanese)
      .op("BackButon", &ChangeLanguage::BackButon);
}

void ChangeLanguage::choose(const char* language) {
  VariblesGlobal::SelectLanguage = language;
  BackButon();
}

void ChangeLanguage::aEnglish() { choose("English"); }
void ChangeLanguage::aRussian() { choose("Russian"); }
void ChangeLanguage::aGerman() { choose("German"); }
void ChangeLanguage::aTurkish() { choose("Turkish"); }
void ChangeLanguage::aSpanish() { choose("Spanish"); }
void ChangeLanguage::aJapanese() { choose("Japanese"); }

void ChangeLanguage::BackButon() { engine().load_scene("main"); }
