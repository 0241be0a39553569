/*
 * Turns an explorer action or a search status into the text that ways and reports print, and
 * builds a plain click action.
 */
#include "model.h"

#include "support/step_line.h"

namespace kyrvo::explore {

namespace line = testing::line;

std::string Action::id() const {
    switch (kind) {
        case Kind::Click: {
            std::string s = line::click(form, control);
            // With holding {"Check3", "Check8"}, the click's line gains " holding Check3 Check8"
            // in stored order; an empty list leaves the bare click line.
            if (!holding.empty()) {
                s += " holding";
                for (const auto& h : holding) s += " " + h;
            }
            return s;
        }
        case Kind::DoubleClick:
            return line::doubleClick(form, control);
        case Kind::ClickWindow:
            return line::clickWindow(form);
        case Kind::Rewind:
            // A rewind with no form still needs a window in its key line, so "-" is written there.
            return line::key(form.empty() ? "-" : form, "F9");
        case Kind::Escape:
            return line::key(form, kEscapeKey);
        case Kind::Answer:
            return std::string("answer ") + testing::answerWord(answer);
        case Kind::Type:
            return "type " + testing::quoteText(text);
        case Kind::Cancel:
            return "cancel";
        case Kind::Wait:
            return "wait";
    }
    // Reached only when kind holds a value outside the enumerators.
    return "?";
}

Action click(std::string form, std::string control) {
    Action a;
    a.kind = Action::Kind::Click;
    a.form = std::move(form);
    a.control = std::move(control);
    return a;
}

const char* statusName(Status s) {
    switch (s) {
        case Status::Playing:
            return "playing";
        case Status::Victory:
            return "victory";
        case Status::Death:
            return "death";
        case Status::Ended:
            // Ended prints as "quit", since it means the program was quit.
            return "quit";
        case Status::Stuck:
            return "stuck";
        case Status::Beyond:
            return "beyond";
    }
    return "?";
}

}  // namespace kyrvo::explore
