#pragma once

#include "content/models/people/outfit.h"
#include "content/models/people/person.h"

namespace content::human {

/// Each enemy has an outline of his own, and red or orange where it shows above cover.
Outfit outfitOf(Person person);

}  // namespace content::human
