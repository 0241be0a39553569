#include "support/runner_state.h"

#include "support/step_words.h"

namespace kyrvo::testing {

// Looks up a window or control for a step and checks that the player may act, failing the step
// with a message that names what is missing. openScene builds on loadedScene, and
// requireTakesInput builds on requireNoDialog.
Scene& RunnerState::loadedScene(const Step& step, const std::string& form) {
    Scene* scene = game.findScene(form);
    if (!scene || !scene->isLoaded()) fail(step, form + " is not loaded");
    return *scene;
}

Scene& RunnerState::openScene(const Step& step, const std::string& form) {
    Scene& scene = loadedScene(step, form);
    if (!scene.isShown()) fail(step, form + " is loaded but not shown");
    return scene;
}

const Control& RunnerState::control(const Step& step, Scene& scene, const std::string& name) {
    const Control* c = scene.find(name);
    if (!c) fail(step, scene.form() + " has no control " + name);
    return *c;
}

void RunnerState::requireNoDialog(const Step& step) {
    // A message box is reported before an input box when both are open.
    if (auto* box = platform.topBox()) {
        fail(step, "a message box is open: " + quoteText(box->box.title) + " " +
                       quoteText(box->box.text));
    }
    if (auto* in = platform.topInput()) {
        fail(step, "an input box is open: " + quoteText(in->prompt) + " " + quoteText(in->title));
    }
}

void RunnerState::requireTakesInput(const Step& step, Scene& scene) {
    const auto top = platform.topWait();
    // When the innermost wait is a modal window, boxes further down the wait stack are not
    // checked. Otherwise any open box blocks input.
    if (top != ScriptedPlatform::WaitKind::Modal) requireNoDialog(step);
    Scene* modal = platform.topModal();
    // A modal window blocks every other scene, but the modal scene itself may still take input.
    if (modal && modal != &scene) {
        fail(step,
             scene.form() + " takes no input while the modal window " + modal->form() + " is open");
    }
}

}  // namespace kyrvo::testing
