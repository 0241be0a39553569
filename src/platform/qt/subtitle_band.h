#pragma once
// The words of a spoken line at the bottom of the window it is spoken in: white on a dark,
// translucent band that any background shows through, for as long as the line lasts. It takes
// no clicks and no pointer: the hotspots under it stay as they are. Boxes are windows of their
// own, in front of it.

#include <QString>
#include <QTimer>
#include <QWidget>

namespace kyrvo::qt {

class SubtitleBand : public QWidget {
    Q_OBJECT
  public:
    // The band of a scene's window, made with its first words.
    static SubtitleBand& of(QWidget& window);
    // The band of a scene's window if it ever showed words, else nullptr.
    static SubtitleBand* find(const QWidget& window);

    // Spoken words are white; the game's own lines (what an event means, an answer, a mistake
    // and the way back) are pale yellow, so the two are never taken for each other.
    enum class Voice { Spoken, Game };
    // Puts the words up for `ms` milliseconds in place of any others.
    // `aboveThePrompt`: the window waits for a click and may say so at its bottom edge; the band
    // stands clear of that line.
    void showWords(const QString& words, int ms, Voice voice = Voice::Spoken,
                   bool aboveThePrompt = false);
    void takeDown();
    // The words up now, or an empty text.
    QString words() const { return isVisible() ? words_ : QString(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    explicit SubtitleBand(QWidget& window);
    QRect textRect() const;

    QString words_;
    Voice voice_ = Voice::Spoken;
    QTimer expiry_;
};

}  // namespace kyrvo::qt
