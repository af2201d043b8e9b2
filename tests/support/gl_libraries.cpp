/*
 * Finds the GL implementations loaded into the running process by reading its memory map and
 * testing each mapped path by directory or file name.
 */
#include "support/gl_libraries.h"

#include <QFile>
#include <QFileInfo>

bool is_gl_implementation(const QString &path)
{
    if (path.contains(QLatin1String("/dri/"))
        || path.contains(QLatin1String("/xcbglintegrations/")))
        return true;
    static const char *const prefixes[] = {"libGLX_", "libEGL_", "libglapi.", "libgbm.", "libLLVM"};
    // Only the bare name is tested, so a directory with such a name does not match.
    const QString name = QFileInfo(path).fileName();
    for (const char *prefix : prefixes)
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QStringList mapped_gl_implementations()
{
    QStringList found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    // Each line ends in the mapped file's path, if any, after five fields.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // The fields before the path hold no slash, so the first one starts it; anonymous mappings
        // have none.
        const int path_start = line.indexOf('/');
        if (path_start < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(path_start));
        // A library is usually mapped in several pieces, each with its own line.
        if (is_gl_implementation(path) && !found.contains(path))
            found << path;
    }
    return found;
}
