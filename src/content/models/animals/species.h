/*
 * Lists the species and declares the lookups that turn one into its name or its body.
 */
#pragma once

#include <string>

#include "content/models/animals/anatomy.h"

namespace content::animals {

enum class Species { gazelle, ibex, oryx, boar, lion, hyena };

// Its size sets that of the table behind both lookups.
inline constexpr std::array allSpecies{Species::gazelle, Species::ibex, Species::oryx,
                                       Species::boar,    Species::lion, Species::hyena};

/// "Gazelle", and so on.
std::string nameOf(Species species);
Anatomy anatomyOf(Species species);

}  // namespace content::animals
