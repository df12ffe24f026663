// Options of one level-tool command: "--name value" pairs and bare "--flag"s, read once and
// then asked for by name. Unknown or repeated options, and values that are not what the command
// needs, are usage errors (UsageError) with a message naming the option.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/varn-levels/command.h"

class CommandUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CommandOptions {
  public:
    // `valued` options take the next word as their value; `flags` stand alone.
    CommandOptions(const std::vector<std::string>& args, const std::set<std::string>& valued,
                   const std::set<std::string>& flags = {});

    std::string Text(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    int32_t Int(const std::string& name) const;
    int32_t Int(const std::string& name, int32_t fallback) const;
    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }

  private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};
