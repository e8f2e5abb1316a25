#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto line = velmora::app::parse_command_line(arguments, error);
    if (!line) {
        std::cerr << "velmora: " << error << '\n' << velmora::app::usage();
        return 2;
    }
    if (line->help) {
        std::cout << velmora::app::usage();
        return 0;
    }
    if (line->check_content)
        return velmora::app::run_check_content(*line);
    return velmora::app::run_headless(*line);
}
