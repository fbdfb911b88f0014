#pragma once

namespace drive {

/// Lays the screen out in every language in turn, without letting time pass. It is an `Error` if a
/// label has no translation, does not fit its rectangle or its panel, or runs into another.
void checkLabels();

/// From now on, any text that is shown and is not in the template catalogue is a logged error.
void watchTexts();

}  // namespace drive
