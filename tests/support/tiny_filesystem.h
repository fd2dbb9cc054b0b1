#pragma once

// A tmpfs of a few KiB mounted on a fresh folder for one test, as a small
// or full disk, or made read-only. Mounting needs a mount namespace of the
// test's own, which CTest gives the programs that use it by running them
// through tests/support/with-private-mounts (root of a user namespace, for
// any user); a test skips with kNoMountHere where it has none.

#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace widmark::testing {

inline constexpr const char* kNoMountHere =
    "no mount namespace of its own to mount a tmpfs in: run it through ctest";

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
  // Read-only for everyone, root too: the mount refuses writes (EROFS)
  // before any permission is looked at. Remounted as a bind mount, which a
  // user namespace may do to its own mount where a remount of the whole
  // filesystem is refused.
  bool MakeReadOnly() {
    return mounted_ && ::mount(nullptr, QFile::encodeName(folder_.path()).constData(), nullptr,
                               MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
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
