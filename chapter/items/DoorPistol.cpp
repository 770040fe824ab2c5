#include "chapter/items/DoorPistol.h"
