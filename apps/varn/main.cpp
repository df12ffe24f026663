// varn: the game. See app_options.h for the command line.
#include <iostream>
#include <stdexcept>

#include "apps/varn/app.h"
#include "varn_version.h"

// Help wins when version is asked for too, and neither starts the game. A std::invalid_argument,
// from parsing or from RunApp, ends with its message, the usage and exit code 2; other exceptions
// are not caught here.
int main(int argc, char** argv) {
    try {
        const varn::AppOptions options = varn::ParseAppOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << varn::HELP;
            return 0;
        }
        if (options.version) {
            std::cout << "varn " VARN_VERSION " (commit " VARN_COMMIT ")\n";
            return 0;
        }
        return varn::RunApp(options);
    } catch (const std::invalid_argument& e) {
        std::cerr << "varn: " << e.what() << "\n" << varn::USAGE;
        return 2;
    }
}
