#pragma once

#include <string>
#include <vector>

// What a generated level promises the player under the movement model (see
// MovementModel): the start stands on a floor; the exit is a standing cell
// that the player reaches from the start; every gem, key and pickup lies on
// a cell the player's body passes through; every slime stands on a floor.
// Returns one sentence per broken promise; none when all hold.
std::vector<std::string> CheckMovementGuarantees(const char* levelData);
