#include "platform/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// A folder or file that belongs to the user the program runs as.
bool OwnedByUser(const struct stat& s) { return s.st_uid == geteuid(); }

// The user's runtime folder, when the environment names one that is the
// user's: a program started for another user (runuser, setpriv) may inherit
// the first user's.
QString UserRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat s {};
    if (folder.isEmpty() || ::stat(folder.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || !OwnedByUser(s))
        return {};
    return QFile::decodeName(folder);
}
} // namespace

QString InstanceLockFile(const QString& executablePath)
{
    // One lock per executable path, so two installations can run side by side.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QFileInfo(executablePath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    const QString runtime = UserRuntimeFolder();
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/quelvar-") + key + QStringLiteral(".lock");
    return QDir::tempPath() + QStringLiteral("/quelvar-") + QString::number(geteuid()) + QLatin1Char('-') + key +
           QStringLiteral(".lock");
}

InstanceLock::InstanceLock(const QString& path)
{
    // Opening an existing lock changes nothing in it; a link in its place
    // is not followed, and the descriptor is not handed to programs the
    // client starts, which would otherwise hold the lock after it ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat s {};
    // A file that another user put in the shared folder under this user's
    // name says nothing about this user's copies.
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || !OwnedByUser(s)) {
        ::close(fd);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    anotherCopy_ = errno == EWOULDBLOCK;
    ::close(fd);
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
