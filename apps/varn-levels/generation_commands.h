// The level tool's generation commands:
//   generate --params FILE --seed N [--format json|text|svg]   one attempt, the level on stdout
//   search --params FILE --level N                              the seed search for a level number
//   bake --catalogue FILE --pack P --params-id ID --fill-up-to K [--enlarge] [--jobs J]
//   check FILE                                                   (catalogue files: CheckCatalogue)
// Each takes the words after the command name and returns the exit status: 0 done, 1 the
// generator or a check said no, 2 bad usage or unreadable input.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

int GenerateCommand(const std::vector<std::string>& args);
int SearchCommand(const std::vector<std::string>& args);
int BakeCommand(const std::vector<std::string>& args);

// Whether the JSON file is a level pack catalogue rather than a single level record.
bool IsCatalogueFile(const std::filesystem::path& file);
// Checks every level of a catalogue: each record builds, each seeded record regenerates with
// its set, each stored solution wins and star counts match; one line per broken level.
// `parameterSets` is the folder of the generator sets the seeds refer to.
int CheckCatalogue(const std::filesystem::path& file, const std::filesystem::path& parameterSets);
