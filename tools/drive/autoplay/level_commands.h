#pragma once

namespace drive {

class Arguments;
class Driver;

/// `level M L`
void loadLevel(Driver& driver, const Arguments& arguments);
/// `autoplay [S]`
void autoplay(Driver& driver, const Arguments& arguments);
/// `fight S`
void fight(Driver& driver, const Arguments& arguments);

}  // namespace drive
