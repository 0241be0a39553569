/*
 * Drives one script against the game. run executes the steps in order, and pumpUntil lets the
 * platform's blocking waits (modal windows, message boxes and input boxes) execute further steps
 * from the same list until their condition holds, so next_ is shared by the outer loop and every
 * nested wait. execute sends each step to a preparation handler, an expectation or a player
 * action, and starts the game on the first step that is not a preparation. A Failure ends the run
 * with its own line and file, and any other exception is reported against the last step executed.
 */
#include "support/runner.h"

#include <cstdlib>
#include <fstream>

#include "core/game.h"
#include "core/text.h"
#include "core/translate.h"
#include "shell/start.h"
#include "story/sounds.h"
#include "story/spoken_lines.h"
#include "story/videos.h"
#include "support/expectations.h"
#include "support/player_steps.h"
#include "support/preparation_steps.h"
#include "support/script_file.h"
#include "support/step_line.h"
#include "support/step_words.h"

namespace kyrvo::testing {

// The list is built on the first call and kept. It holds every sound and video under Files/,
// whatever the language.
const std::vector<std::string>& Runner::assetFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all;
        for (const sounds::File& sound : sounds::kFiles) {
            all.push_back("Files/" + std::string(sound.name));
        }
        for (const videos::File& video : videos::kFiles) {
            all.push_back("Files/" + std::string(video.name));
        }
        return all;
    }();
    return files;
}

void Runner::writeAssetFiles(const std::filesystem::path& programFolder) {
    // Copied so that the extra edition's files are added for this call only, not to the shared
    // list.
    std::vector<std::string> files = assetFiles();
    // Another edition than the Czech has its own spoken lines and videos beside them.
    if (!isCzech()) {
        const std::string folder = "Files/" + language() + "/";
        for (const sounds::File& sound : sounds::kFiles) {
            // Only sounds that have a spoken line get a copy in the language folder.
            if (speech::lineOf(sound.name)) files.push_back(folder + std::string(sound.name));
        }
        for (Video video : videos::kAll) files.push_back(toPortablePath(videos::file(video)));
    }
    for (const auto& f : files) {
        std::filesystem::create_directories((programFolder / f).parent_path());
        // Opening an ofstream creates the file empty, or truncates an existing one, and the
        // temporary closes it at once.
        std::ofstream(programFolder / f, std::ios::binary);
    }
}

Runner::Runner(std::vector<Step> steps, std::filesystem::path programFolder)
    : steps_(std::move(steps)), folder_(std::move(programFolder)), platform_(folder_) {
    // The platform calls back into this runner through pumpUntil whenever the game blocks on a
    // window or a box.
    platform_.setDriver(this);
    // Scripts compare the game's own Czech words unless they ask for another language.
    setLanguage("cs");
    game_ = std::make_unique<Game>(platform_);
    // RunnerState holds references to folder_, platform_ and the game, so it must not outlive this
    // runner.
    state_ = std::make_unique<RunnerState>(RunnerState{folder_, platform_, *game_});
}

Runner::~Runner() {
    // The language is process-wide, so it is reset here so that the next script starts in Czech.
    setLanguage("cs");
}

RunResult Runner::run() {
    try {
        while (next_ < steps_.size()) {
            try {
                // next_ moves on before the step runs, so a wait opened inside the step continues
                // from the step after it.
                execute(steps_[next_++]);
            } catch (const ProgramEnded&) {
                // The program is gone; the rest of the script may only look at what it left.
            }
        }
    } catch (const Failure& f) {
        return {false, f.line, f.message, f.file};
    } catch (const std::exception& e) {
        // Any other exception is blamed on the last step that started, as recorded by execute.
        return {false, lastLine_, std::string("the game failed: ") + e.what(), lastFile_};
    }
    // A default RunResult means the script passed.
    return {};
}

void Runner::pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) {
    // A step executed here may open another wait and recurse into pumpUntil, and this condition is
    // checked again only when that returns.
    while (!done()) {
        if (next_ >= steps_.size()) {
            throw Failure{lastLine_, "the script ended while " + waitingFor + " is still open",
                          lastFile_};
        }
        execute(steps_[next_++]);
    }
}

void Runner::execute(const Step& step) {
    lastLine_ = step.line;
    lastFile_ = step.file;
    if (StepHandler prepare = preparationFor(step)) {
        prepare(*state_, step);
        return;
    }
    if (!started_) {
        started_ = true;
        // The game starts once, right before the first step that is not a preparation.
        startGame(*game_);
    }
    if (step.tokens[0].text == verb::kExpect) {
        expect(*state_, step);
        return;
    }
    // Once quit has run, every step other than a preparation or an expectation fails.
    if (platform_.ended()) fail(step, "the program has ended; only expectations may follow");
    act(*state_, step);
}

RunResult runScriptFile(const std::filesystem::path& file) {
    std::vector<Step> steps;
    try {
        steps = readScriptFile(file);
    } catch (const Failure& f) {
        return {false, f.line, f.message, f.file};
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kyrvo-walk-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string then holds the new folder's name.
    if (!mkdtemp(pattern.data())) return {false, 0, "cannot make a temporary program folder", {}};
    const std::filesystem::path folder = pattern;
    RunResult result;
    {
        Runner runner(std::move(steps), folder);
        result = runner.run();
    }
    std::error_code ec;
    // Removal errors go to ec and are ignored, so the result is returned either way.
    std::filesystem::remove_all(folder, ec);
    return result;
}

}  // namespace kyrvo::testing
