/*
 * Keeps one fixed name on a changing device through a symbolic link, and counts this process's
 * descriptors on a device from /proc/self/fd.
 */
#include "support/port_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PortLink::PortLink()
    : name(folder.filePath(QStringLiteral("ttyVIRT0")))
{ }

PortLink::~PortLink()
{
    QFile::remove(name);
}

bool PortLink::follow(const QString &device)
{
    // QFile::link() does not replace an existing name, so the old link goes first.
    QFile::remove(name);
    return folder.isValid() && QFile::link(device, name);
}

int open_descriptors(const QString &device)
{
    // The links in /proc/self/fd show resolved paths, so the device is resolved before comparing.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    int open = 0;
    for (const QFileInfo &fd :
        descriptors.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        open += fd.symLinkTarget() == target ? 1 : 0;
    return open;
}
