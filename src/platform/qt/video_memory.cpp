#include "platform/qt/video_memory.h"

#include <QCoreApplication>
#include <QObject>

#include "platform/qt/pictures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kyrvo::qt {

namespace {

void handBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void makeRoomForVideo() {
    letKeptPicturesGo();
    handBackFreedMemory();
}

void handBackMemoryWhenGone(QObject* playerWindow) {
    QObject* app = QCoreApplication::instance();
    if (!app) return;
    // Queued, so it runs after the deletions that close the player, the window's among them,
    // have all been carried out.
    if (playerWindow) {
        QObject::connect(playerWindow, &QObject::destroyed, app, &handBackFreedMemory,
                         Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(app, &handBackFreedMemory, Qt::QueuedConnection);
    }
}

}  // namespace kyrvo::qt
