// Helpers of the framework's store and file tests beyond the shared ones
// (storefixture.h): the fixtures of tests/data/framework, the environment,
// and definitions loaded from text.  Every message shown is recorded.
#ifndef FWTEST_H
#define FWTEST_H

#include "storefixture.h"

#include <string>

namespace fw {

// A fixture of tests/data/framework, as a path this build can open.
std::string Data(const std::string &name);

// Sets or clears an environment variable.
void SetEnv(const char *name, const char *value);

// A store with the given definitions loaded from definition-file text
// (written to a temporary file and read with initarraydef).
void LoadDefinitions(const std::string &ini);

}  // namespace fw

#endif
