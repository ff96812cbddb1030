/*
 * Feeds a script file, or standard input without an argument, to the runner; errors inside the
 * script still exit 0.
 */
#include <fstream>
#include <iostream>

#include "script/ScriptRunner.h"

int main(int argc, char** argv) {
    script::ScriptRunner runner(std::cout);
    if (argc > 1) {
        std::ifstream in(argv[1]);
        if (!in) {
            std::cerr << "blurt-script: cannot read " << argv[1] << "\n";
            return 2;
        }
        runner.run(in);
    } else {
        runner.run(std::cin);
    }
    return 0;
}
