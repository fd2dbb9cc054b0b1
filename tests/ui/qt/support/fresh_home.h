#pragma once

// HOME and the configuration folder swapped for one test, so that a PDF file
// that printing offers, and any setting a dialog writes, land outside the
// user's own folders.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace widmark::testing {

class FreshHome {
 public:
  // HOME at a fresh empty folder.
  FreshHome() : FreshHome(QString()) {}
  // HOME at `home` instead, which need not exist; the configuration still goes
  // to a fresh folder.
  explicit FreshHome(const QString& home)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", (home.isEmpty() ? folder_.path() : home).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toLocal8Bit());
  }
  ~FreshHome() {
    qputenv("HOME", home_);
    if (config_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;

  // A file in the fresh folder.
  QString FilePath(const QString& name) const { return folder_.filePath(name); }
  bool IsValid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
  QByteArray home_, config_;
};

}  // namespace widmark::testing
