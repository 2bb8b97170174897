// The program: the headless runner or the window.
#include "platform/runner/runner.h"

int main(int argc, char** argv) { return arcade::runMain(argc, argv); }
