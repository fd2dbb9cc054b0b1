#pragma once

// A tmpfs of a few KiB mounted on a fresh folder for one test, as a small
// or full disk; mounting needs root, so a test skips where it cannot be had.

#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace widmark::testing {

class TinyFilesystem {
 public:
  explicit TinyFilesystem(int kib, unsigned long flags = 0) {
    const QByteArray path = QFile::encodeName(folder_.path());
    const QByteArray options = "size=" + QByteArray::number(kib) + "k";
    mounted_ = folder_.isValid() &&
               ::mount("tmpfs", path.constData(), "tmpfs", flags, options.constData()) == 0;
  }
  ~TinyFilesystem() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }
  TinyFilesystem(const TinyFilesystem&) = delete;
  TinyFilesystem& operator=(const TinyFilesystem&) = delete;

  bool Mounted() const { return mounted_; }
  bool MakeReadOnly() {
    return mounted_ && ::mount(nullptr, QFile::encodeName(folder_.path()).constData(), nullptr,
                               MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Fills what is left with a file of that name, as a disk that ran full.
  bool FillUp(const QString& name) {
    QFile filler(FilePath(name));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    return true;
  }
  QString FilePath(const QString& name) const { return folder_.filePath(name); }
  QString Path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

}  // namespace widmark::testing
