#pragma once

// The screens of Qt's offscreen platform, set while a test runs: their
// places, sizes and logical dots per inch, through the platform's own
// configuration (the "setConfiguration" resource of its native interface).
// A screen whose name or density changes tells its windows as a desktop's
// does.

#include <gtest/gtest.h>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QTest>
#include <vector>

namespace widmark::testing {

struct OffscreenScreen {
  QString name;
  QRect geometry;
  int dpi = 96;
};

// Replaces the screens; the first is the primary one. A name not given
// before is a new screen, one given before and missing now is unplugged.
inline void SetOffscreenScreens(const std::vector<OffscreenScreen>& screens) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  ASSERT_NE(native, nullptr);
  using Configure = void (*)(const QJsonObject&, QPlatformNativeInterface*);
  auto* configure =
      reinterpret_cast<Configure>(native->nativeResourceForIntegration("setConfiguration"));
  ASSERT_NE(configure, nullptr) << "not the offscreen platform";
  QJsonArray array;
  for (const OffscreenScreen& screen : screens)
    array.append(QJsonObject{{QStringLiteral("name"), screen.name},
                             {QStringLiteral("x"), screen.geometry.x()},
                             {QStringLiteral("y"), screen.geometry.y()},
                             {QStringLiteral("width"), screen.geometry.width()},
                             {QStringLiteral("height"), screen.geometry.height()},
                             {QStringLiteral("logicalDpi"), screen.dpi},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1.0}});
  configure(QJsonObject{{QStringLiteral("screens"), array}}, native);
  // The platform hands the changes on as events.
  QTest::qWait(20);
}

// The platform's own single screen: 800 by 800 at 96 dpi.
inline void RestoreOffscreenScreens() {
  SetOffscreenScreens({{QString(), QRect(0, 0, 800, 800), 96}});
}

}  // namespace widmark::testing
