/*
 * Sorts a command's words into a map of values and a set of flags in one pass. The getters then
 * look names up there. Those with a fallback test for presence first and then call the strict
 * getter, so a malformed value that was given is still refused.
 */
#include "apps/varn-levels/command_options.h"

#include <charconv>

CommandOptions::CommandOptions(const std::vector<std::string>& args,
                               const std::set<std::string>& valued,
                               const std::set<std::string>& flags) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (flags.count(name)) {
            flags_.insert(name);
        } else if (valued.count(name)) {
            if (i + 1 == args.size())
                throw UsageError(name + " needs a value");
            // The next word is taken as the value even if it begins with dashes. `name` still
            // refers to the earlier word after `i` moves on.
            if (!values_.emplace(name, args[++i]).second)
                throw UsageError(name + " is given twice");
        } else {
            throw UsageError("unknown option " + name);
        }
    }
}

std::string CommandOptions::Text(const std::string& name) const {
    const auto value = values_.find(name);
    if (value == values_.end())
        throw UsageError(name + " is required");
    return value->second;
}

std::string CommandOptions::Text(const std::string& name, const std::string& fallback) const {
    return values_.count(name) ? Text(name) : fallback;
}

int32_t CommandOptions::Int(const std::string& name) const {
    const std::string text = Text(name);
    int32_t value = 0;
    // Parsing stops at the first unfit character: "12x" fails the end check, while 2147483648
    // fails with a range error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(name + ": expected a 32-bit whole number, got '" + text + "'");
    return value;
}

int32_t CommandOptions::Int(const std::string& name, int32_t fallback) const {
    return values_.count(name) ? Int(name) : fallback;
}
