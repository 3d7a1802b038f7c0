#pragma once
// What the game does around the vehicle kit's control manager: a new manager starts the hero
// on his gun ("Gunz" = 0), and each time he sits down in a vehicle or stands up again the
// weapon controller swaps the seated weapon in or out and the chase camera takes the player's
// field of view.
#include "kits/vehicles/ControlManager.h"

void wireVehicleKit(bm::vehicles::ControlManager& controls);
