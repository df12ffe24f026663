// Analytics event files as the level tool's analytics command reads them (a device's
// analytics.jsonl, or what a collector received): every line is counted or skipped, never a
// crash, and the JSON report it prints is JSON with one row per level.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/varn-levels/analytics_report_command.h"
#include "fuzz/fuzz_support.h"

namespace {

std::filesystem::path file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    file = ScratchFolder("event_file") / "analytics.jsonl";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << FuzzText(data, size);
    std::istringstream in;
    std::ostringstream out, err;
    if (AnalyticsReportCommand({{"--format", "json", file.string()}, in, out, err, false}) !=
        EXIT_OK)
        FuzzFinding("a readable file was refused");
    const nlohmann::json rows = nlohmann::json::parse(out.str(), nullptr, false);
    if (!rows.is_array())
        FuzzFinding("the report is no JSON array");
    for (const auto& row : rows) {
        if (row["won"].get<int>() > 0 && !row["medianStars"].is_number())
            FuzzFinding("a won level without a median");
    }
    return 0;
}
