#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // As the game itself: the GStreamer backend is the one that plays MIDI.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
