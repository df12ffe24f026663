// varn: the game. See app_options.h for the command line.
#include <iostream>
#include <stdexcept>

#include "apps/varn/app.h"
#include "varn_version.h"

int main(int argc, char** argv) {
    varn::AppOptions options;
    try {
        options = varn::ParseAppOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "varn: " << e.what() << "\n" << varn::USAGE;
        return 2;
    }
    if (options.help) {
        std::cout << varn::HELP;
        return 0;
    }
    if (options.version) {
        std::cout << "varn " VARN_VERSION " (commit " VARN_COMMIT ")\n";
        return 0;
    }
    // Outside any try block: in a web build the browser goes on running frames on what RunApp
    // made after main has left, and leaving a try block would free that part of the stack.
    return varn::RunApp(options);
}
