// The yardstick of a click's answer: a bare Qt window the size of the game's screen that shows
// another picture each time it is clicked, drawn the plainest way (a prepared pixmap painted
// over the whole window on the release of the button; Qt flushes what changed).
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

QPixmap picture(QColor from, QColor to) {
    QPixmap p(1024, 768);
    QPainter painter(&p);
    QLinearGradient gradient(0, 0, 1024, 768);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(p.rect(), gradient);
    return p;
}

class ClickWindow : public QWidget {
  public:
    ClickWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setWindowTitle(QStringLiteral("Click"));
        setWindowRole(QStringLiteral("click"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(1024, 768);
        move(0, 0);
        pictures_[0] = picture(QColor(30, 60, 20), QColor(200, 180, 90));
        pictures_[1] = picture(QColor(90, 20, 40), QColor(60, 120, 200));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, pictures_[shown_]);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        shown_ = 1 - shown_;
        update();
    }

  private:
    QPixmap pictures_[2];
    int shown_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ClickWindow window;
    window.show();
    return app.exec();
}
