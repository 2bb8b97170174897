// The program: the headless runner, or the game in a window.
#include "platform/runner/runner.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
  arcade::setWindowMain(arcade::windowMain);
  return arcade::runMain(argc, argv, {.title = "Coin-op Arcade", .dataFolder = "coinop-arcade"});
}
