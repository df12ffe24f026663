/*
 * Checks device detection against temporary folders filled with empty files, which works because
 * detection looks only at names and existence. A table pairs each set of nodes with the expected
 * answer, and a separate test covers a folder that does not exist.
 */
#include "platform/desktop/drivers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "core/test_folder.h"

namespace platform {
namespace {

// A /dev folder of the test's own with these device nodes (plain files stand in for them).
TEST(HasGraphicsDevice, ARenderNodeOrAnNvidiaCardIsOneAndNothingElseIs) {
    const struct {
        const char* name;
        std::vector<const char*> nodes;
        bool device;
    } cases[] = {
        {"a DRM render node", {"dri/card0", "dri/renderD128"}, true},
        {"a second render node only", {"dri/renderD129"}, true},
        {"an NVIDIA card", {"nvidiactl", "nvidia0"}, true},
        {"no dri folder", {"null", "tty0"}, false},
        {"a display node without rendering", {"dri/card0", "dri/by-path/render"}, false},
        {"NVIDIA's control devices alone", {"nvidiactl", "nvidia-modeset", "nvidia-uvm"}, false},
        {"a name that only starts like a render node", {"dri/renderD"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's nodes from deciding the next.
        const TestFolder devices;
        for (const char* node : c.nodes) {
            const std::filesystem::path file = devices.Path() / node;
            // Nodes may be nested: "dri/by-path/render" needs two levels made before the file can
            // be created.
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream creates an empty file and closes it at once.
            std::ofstream{file};
        }
        EXPECT_EQ(HasGraphicsDevice(devices.Path()), c.device);
    }
}

TEST(HasGraphicsDevice, AMissingFolderHasNone) {
    const TestFolder devices;
    EXPECT_FALSE(HasGraphicsDevice(devices.Path() / "absent"));
}

}  // namespace
}  // namespace platform
