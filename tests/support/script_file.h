#pragma once
// A script read from its file, with every `include "PART"` replaced by the steps of that part.

#include <filesystem>
#include <vector>

#include "support/script.h"

namespace kyrvo::testing {

// Throws Failure (support/step_words.h) when a file cannot be read or parsed, or an include is
// malformed or nested too deep.
std::vector<Step> readScriptFile(const std::filesystem::path& file);

}  // namespace kyrvo::testing
