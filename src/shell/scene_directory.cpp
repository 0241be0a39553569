#include "shell/scene_directory.h"

#include "core/game.h"
#include "shell/main_menu.h"

namespace kyrvo {

namespace {

struct Entry {
    std::string form;
    Scene& (*create)(Game&);
};

template <class S>
Scene& make(Game& game) {
    return game.scene<S>();
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table{
        {"Form1", &make<MainMenu>},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& allForms() {
    static const std::vector<std::string> forms = [] {
        std::vector<std::string> out;
        for (const auto& e : entries()) out.push_back(e.form);
        return out;
    }();
    return forms;
}

Scene* sceneByForm(Game& game, std::string_view form) {
    for (const auto& e : entries()) {
        if (e.form == form) return &e.create(game);
    }
    return nullptr;
}

}  // namespace kyrvo
