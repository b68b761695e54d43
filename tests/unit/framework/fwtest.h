// Helpers of the framework's store and file tests: a fresh working folder,
// whole-file reads and writes, the fixtures, and the messages shown.
#ifndef FWTEST_H
#define FWTEST_H

#include <string>
#include <vector>

namespace fw {

// A new empty folder for one test (under the system's temporary folder),
// with the directory separator at its end.
std::string TempDir();

std::string ReadBytes(const std::string &path);  // "" when missing
void WriteBytes(const std::string &path, const std::string &bytes);
bool Exists(const std::string &path);

// A fixture of tests/data/framework, as a path this build can open.
std::string Data(const std::string &name);

// Every FeMessage text since the last call.
std::vector<std::string> TakeMessages();

// Sets or clears an environment variable.
void SetEnv(const char *name, const char *value);

// A store with the given definitions loaded from definition-file text
// (written to a temporary file and read with initarraydef).
void LoadDefinitions(const std::string &ini);

}  // namespace fw

#endif
