#include <fstream>
#include <iostream>

#include "script/ScriptRunner.h"
#include "text/Excerpt.h"

int main(int argc, char** argv) {
    // Unsynchronised, std::cin reports a failed read (stdin a directory, an I/O error) as one
    // instead of as the end of the script.
    std::ios::sync_with_stdio(false);
    script::ScriptRunner runner(std::cout);
    std::string name = argc > 1 ? argv[1] : "the standard input";
    bool whole;
    if (argc > 1) {
        std::ifstream in(argv[1]);
        if (!in) {
            std::cerr << "blurt-script: cannot read " << text::excerpt(argv[1]) << "\n";
            return 2;
        }
        whole = runner.run(in);
    } else {
        whole = runner.run(std::cin);
    }
    if (whole) return 0;
    std::cerr << "blurt-script: cannot read " << text::excerpt(name) << ": " << runner.failure() << "\n";
    return 1;
}
