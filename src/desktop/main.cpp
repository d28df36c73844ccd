/*
 * Runs the program and turns its outcome into an exit code: the parser's own, success, or failure
 * with one line on standard error for an exception.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "desktop/program.h"
#include "desktop/sdl.h"

int main(int argc, char** argv) {
  // Runs after main returns, when the objects that run() made are already destroyed.
  std::atexit(SDL_Quit);
  try {
    const auto parsed = desktop::parseOptions({argv, argv + argc}, std::cout, std::cerr);
    if (const auto* exit = std::get_if<desktop::ExitCode>(&parsed)) return exit->value;
    desktop::run(std::get<desktop::Options>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "rojalia: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
