#pragma once
// The language panel of the start menu. Each language button sets the chosen
// language and goes back to the start menu, whose VariblesGlobalText fills
// the table again in that language. The choice lasts for the run only.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class ChangeLanguage : public engine::Behaviour {
 public:
  static void describe(engine::Describe<ChangeLanguage>& d);

  void aEnglish();
  void aRussian();
  void aGerman();
  void aTurkish();
  void aSpanish();
  void aJapanese();
  // Loads the start menu "main".
  void BackButon();

 private:
  void choose(const char* language);
};
