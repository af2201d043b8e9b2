#include "sim/pty_line.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyLine::~PtyLine()
{
    close();
}

bool PtyLine::open()
{
    close();
    const int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    char name[128];
    termios tio{};
    // Not inherited by the programs started meanwhile: a copy of the master
    // in a child would keep the line up after close(), as an adapter that
    // cannot be unplugged.
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0 || grantpt(fd) != 0 || unlockpt(fd) != 0
        || ptsname_r(fd, name, sizeof name) != 0 || tcgetattr(fd, &tio) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    // Raw both ways: the line carries binary frames, nothing may be echoed,
    // translated or held back for a line end.
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    master = fd;
    path = QString::fromLocal8Bit(name);
    return true;
}

void PtyLine::close()
{
    if (master >= 0)
        ::close(master);
    master = -1;
}
