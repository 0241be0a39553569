#include "support/script_file.h"

#include <fstream>
#include <sstream>

#include "support/step_words.h"

namespace kyrvo::testing {

namespace {

// The part named by an include is a file relative to the including one: the long way to the
// boss is written once for the stories that share it.
std::vector<Step> readSteps(const std::filesystem::path& file, const std::string& shownAs,
                            int depth) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{0, "cannot read " + file.string(), shownAs};
    std::stringstream source;
    source << in.rdbuf();
    std::vector<Step> steps;
    try {
        steps = parseScript(source.str());
    } catch (const ParseError& e) {
        throw Failure{e.line, e.message, shownAs};
    }
    std::vector<Step> out;
    for (Step& step : steps) {
        step.file = shownAs;
        if (step.tokens[0].text != "include") {
            out.push_back(std::move(step));
            continue;
        }
        if (step.tokens.size() != 2 || !step.tokens[1].quoted) {
            throw Failure{step.line, "include \"PART\"", shownAs};
        }
        if (depth >= 8) throw Failure{step.line, "includes nested too deep", shownAs};
        const std::string name = step.tokens[1].text;
        for (Step& s : readSteps(file.parent_path() / name, name, depth + 1)) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

}  // namespace

std::vector<Step> readScriptFile(const std::filesystem::path& file) {
    return readSteps(file, "", 0);
}

}  // namespace kyrvo::testing
