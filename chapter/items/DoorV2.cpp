/*
 * Calls Toggle straight from an enemy's contact, so neither Lock nor Open is consulted.
 */
#include "chapter/items/DoorV2.h"

#include "engine/physics/Contact.h"

void DoorV2::on_contact(engine::Contact& contact) {
  if (is_enemy(contact.other_object())) Toggle();
}
