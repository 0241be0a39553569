#pragma once
// The probe window shown for real, for the tests that look at what the view does with it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/game.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "probe_scene.h"
#include "shell/scene_directory.h"

namespace kyrvo::qttest {

class ProbeWindow : public ::testing::Test {
  protected:
    void SetUp() override { showProbe(); }
    // Shows the probe and waits until its window is on screen; also after the test closed it.
    void showProbe() {
        probe.show();
        widget = qt::QtPlatform::widgetOf(probe);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    }
    void TearDown() override {
        probe.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qt::QtPlatform platform;
    Game game{platform, sceneByForm};
    Probe& probe = game.scene<Probe>();
    QPointer<qt::SceneWidget> widget;
};

}  // namespace kyrvo::qttest
