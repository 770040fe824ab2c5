/*
 * Switches the turntable between figures by activating one object and hiding the others.
 */
#include "chapter/chapters/ChInfoMain.h"

#include "engine/core/Engine.h"

void ChInfoMain::on_first_frame() {
  // Looked up before any is hidden here, and the references are kept for the buttons.
  grandmother = engine().find("GrandMA");
  grandfather = engine().find("GrandPA");
  dog = engine().find("DogGrandPa");
  if (grandfather) grandfather->set_active(false);
  if (dog) dog->set_active(false);
}

void ChInfoMain::show_only(engine::SceneObject* figure) {
  for (engine::SceneObject* f : {grandmother.get(), grandfather.get(), dog.get()})
    if (f) f->set_active(false);
  // Hiding first means picking the figure already shown switches it off and on, which restarts its
  // walk.
  if (figure) figure->set_active(true);
}

void ChInfoMain::SelectMa() { show_only(grandmother); }
void ChInfoMain::SelectPa() { show_only(grandfather); }
void ChInfoMain::SelectDog() { show_only(dog); }
void ChInfoMain::SelectSon() { show_only(nullptr); }
void ChInfoMain::BackMenu() { engine().load_scene("main"); }
