/*
 * Passes the arguments and standard streams to RunCli, returning its result.
 */
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv) { return corvane::cli::RunCli(argc, argv, std::cout, std::cerr); }
