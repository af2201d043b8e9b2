#pragma once

#include <QByteArray>

#include <vector>

/// Pointers to \a strings followed by a null pointer, as posix_spawn() takes
/// its arguments and environment; valid while \a strings is unchanged.
inline std::vector<char *> null_terminated(std::vector<QByteArray> &strings)
{
    std::vector<char *> pointers;
    for (QByteArray &string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}
