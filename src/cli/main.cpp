/*
 * Passes the arguments after the program name, plus both standard streams, to RunCli and returns
 * its exit code.
 */
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return quintela::cli::RunCli(args, std::cout, std::cerr);
}
