/*
 * Builds the settings dialog: one slider per row of kRows, a mute switch, a full-screen switch and
 * a close button. Each slider or mute change goes to levelsChanged, which reads every control back
 * into one SoundLevels and hands it to hooks_.setLevels. showLevels sets the controls from
 * outside, with showing_ raised so those changes are not sent back out. The full-screen switch
 * calls hooks_.setFullScreen directly and is disabled when that hook is empty.
 */
#include "platform/qt/settings_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/translate.h"

namespace kyrvo::qt {

namespace {

// Looks up the translation of the Czech source text through kyrvo::tr and turns it into a QString.
QString words(const char* czech) {
    return QString::fromStdString(kyrvo::tr(czech));
}

struct Row {
    SoundKind kind;
    const char* label;
    const char* objectName;
};
// The rows appear on the form in this order, and each kind, cast to int, indexes the three-entry
// sliders_ array.
constexpr Row kRows[] = {
    {SoundKind::Music, N_("Hudba"), "musicLevel"},
    {SoundKind::Speech, N_("Řeč"), "speechLevel"},
    {SoundKind::Effects, N_("Zvuky"), "effectsLevel"},
};

// A slider's keys move it by this many percent, Page Up and Down by a quarter.
constexpr int kStep = 5;

}  // namespace

SettingsWindow::SettingsWindow(const SoundLevels& levels, bool fullScreen, Hooks hooks,
                               QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(words(N_("Nastavení")));
    // Closing the window frees it along with its controls.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* form = new QFormLayout;
    for (const Row& row : kRows) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QString::fromLatin1(row.objectName));
        slider->setRange(0, SoundLevels::kFull);
        slider->setSingleStep(kStep);
        // Page Up and Page Down move the slider by a quarter of its range.
        slider->setPageStep(SoundLevels::kFull / 4);
        slider->setMinimumWidth(200);
        slider->setFocusPolicy(Qt::StrongFocus);
        // Every change of value fires this, including setValue calls made by showLevels.
        connect(slider, &QSlider::valueChanged, this, &SettingsWindow::levelsChanged);
        auto* label = new QLabel(words(row.label));
        label->setBuddy(slider);
        form->addRow(label, slider);
        sliders_[static_cast<int>(row.kind)] = slider;
    }
    mute_ = new QCheckBox(words(N_("Ztlumit zvuk (M)")));
    mute_->setObjectName(QStringLiteral("muteSwitch"));
    connect(mute_, &QCheckBox::toggled, this, &SettingsWindow::levelsChanged);
    fullScreen_ = new QCheckBox(words(N_("Celá obrazovka (F11)")));
    fullScreen_->setObjectName(QStringLiteral("fullScreenSwitch"));
    fullScreen_->setChecked(fullScreen);
    // Without a hook, the switch still shows the state passed in but cannot be changed.
    fullScreen_->setEnabled(static_cast<bool>(hooks_.setFullScreen));
    connect(fullScreen_, &QCheckBox::toggled, this, [this](bool on) {
        if (hooks_.setFullScreen) hooks_.setFullScreen(on);
    });

    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(words(N_("Zavřít")), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeSettings"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mute_);
    layout->addWidget(fullScreen_);
    layout->addWidget(buttons);
    // Runs last because showLevels touches mute_ and every slider, so all of them must already
    // exist.
    showLevels(levels);
}

QSlider* SettingsWindow::slider(SoundKind kind) const {
    return sliders_[static_cast<int>(kind)];
}

void SettingsWindow::showLevels(const SoundLevels& levels) {
    showing_ = true;
    for (const Row& row : kRows) slider(row.kind)->setValue(levels.of(row.kind));
    mute_->setChecked(levels.muted);
    showing_ = false;
}

void SettingsWindow::levelsChanged() {
    // While showLevels is setting the sliders one by one, each setValue would otherwise report a
    // mix of new and old levels.
    if (showing_ || !hooks_.setLevels) return;
    // Built from every control, not only the one that changed.
    SoundLevels levels;
    for (const Row& row : kRows) levels.of(row.kind) = slider(row.kind)->value();
    levels.muted = mute_->isChecked();
    hooks_.setLevels(levels);
}

}  // namespace kyrvo::qt
