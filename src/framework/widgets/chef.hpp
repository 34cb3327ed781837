#pragma once

#include <string>

class Rig;

/// The skin of the chef's rig for a costume, and for the one that the player is wearing.
std::string chefSkin(int costume);
std::string wornChefSkin();

/// Puts the worn costume on a chef and starts her on a clip.
void dressChef(Rig& chef, const std::string& clip);
