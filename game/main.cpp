// The program's entry: the game takes no arguments.
#include "game/kelvo_program.h"

int main() { return kelvo::RunKelvo(); }
