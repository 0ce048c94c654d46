// Program entry of glimmerfolds2. The program reads no command-line arguments.
#include "glimmerfolds/desktop/DesktopLauncher.hpp"

int main() { return glimmerfolds::desktop::DesktopLauncher::main(); }
