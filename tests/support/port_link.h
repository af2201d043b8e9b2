#pragma once

#include <QString>
#include <QTemporaryDir>

/// A fixed port name that can be pointed at whichever pseudo-terminal a
/// virtual line opened last, the way a udev rule gives an adapter the same
/// name each time it is plugged in. The link lives in a private temporary
/// folder, so tests running side by side never share a name.
class PortLink
{
public:
    PortLink();
    ~PortLink();
    PortLink(const PortLink &) = delete;
    PortLink &operator=(const PortLink &) = delete;

    /// The name to put in the port list.
    QString path() const { return name; }

    /// Points the name at \a device; false when that fails.
    bool follow(const QString &device);

private:
    QTemporaryDir folder;
    QString name;
};

/// How many file descriptors of this process are open on \a device (a
/// path, followed through links): 1 while a worker holds the port, 0 once
/// it has closed it.
int open_descriptors(const QString &device);
