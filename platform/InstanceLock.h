#pragma once
// The previous-instance test: a lock that one copy of the program holds
// while it runs, one lock for each user and executable. It is the user's own:
// another user's copy of the same installation does not see it, and where it
// cannot be made (a full or closed folder) nothing can be told, so no start
// is refused for it.

#include <QString>

namespace platform {

// The lock file of the executable for the user the program runs as: in the
// user's own runtime folder ($XDG_RUNTIME_DIR) when there is one, otherwise
// in the temporary folder with the user's number in its name.
QString InstanceLockFile(const QString& executablePath);

class InstanceLock {
public:
    // Takes the lock at that path, unless another live copy holds it. A
    // killed copy holds nothing: the system lets go of its lock.
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True only when another copy of the same user's holds the lock.
    bool anotherCopyRuns() const { return anotherCopy_; }
    // True while this object holds the lock.
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool anotherCopy_ = false;
};

} // namespace platform
