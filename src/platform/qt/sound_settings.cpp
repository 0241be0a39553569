/*
 * Reads and writes the sound levels as INI keys in the sound group of the settings file, and holds
 * the program's current levels in one SoundLevelsNow that is never deleted. SoundLevelsNow emits
 * changed only when set is given levels that differ from the ones it holds.
 */
#include "platform/qt/sound_settings.h"

#include <QSettings>
#include <algorithm>

namespace kyrvo::qt {

namespace {

// In the file's [sound] group: music, speech, effects (percent) and muted.
struct Key {
    const char* name;
    SoundKind kind;
};
constexpr Key kLevelKeys[] = {
    {"sound/music", SoundKind::Music},
    {"sound/speech", SoundKind::Speech},
    {"sound/effects", SoundKind::Effects},
};
const char kMutedKey[] = "sound/muted";

}  // namespace

SoundLevels readSoundLevels(const QString& settingsFile) {
    SoundLevels levels;
    if (settingsFile.isEmpty()) return levels;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    for (const Key& k : kLevelKeys) {
        bool number = false;
        // A missing key reads as kFull. A value that is not a number leaves the SoundLevels
        // default in place, and a number is clamped into range: 150 becomes kFull and -5 becomes
        // 0.
        const int level = settings.value(k.name, SoundLevels::kFull).toInt(&number);
        if (number) levels.of(k.kind) = std::clamp(level, 0, SoundLevels::kFull);
    }
    levels.muted = settings.value(kMutedKey, false).toBool();
    return levels;
}

void keepSoundLevels(const QString& settingsFile, const SoundLevels& levels) {
    // An empty file name writes nothing.
    if (settingsFile.isEmpty()) return;
    QSettings settings(settingsFile, QSettings::IniFormat);
    for (const Key& k : kLevelKeys) settings.setValue(k.name, levels.of(k.kind));
    settings.setValue(kMutedKey, levels.muted);
}

SoundLevelsNow& SoundLevelsNow::instance() {
    static SoundLevelsNow* now = new SoundLevelsNow;  // lives as long as the program
    return *now;
}

void SoundLevelsNow::set(const SoundLevels& levels) {
    // Setting equal levels again emits nothing, so listeners react only to real changes.
    if (levels == levels_) return;
    levels_ = levels;
    emit changed();
}

}  // namespace kyrvo::qt
