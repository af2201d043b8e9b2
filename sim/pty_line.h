#pragma once

#include <QString>

/// A Linux pseudo-terminal pair standing in for a USB-serial adapter: the
/// program opens the slave by its path, the virtual servo holds the master.
/// The master is raw and non-blocking.
class PtyLine
{
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine &) = delete;
    PtyLine &operator=(const PtyLine &) = delete;

    /// Opens a new pair; false (with errno set) when the system refuses.
    bool open();

    /// Closes the master: to a program holding the slave the adapter is gone.
    void close();

    bool is_open() const { return master >= 0; }
    int master_fd() const { return master; }

    /// Full path of the slave, such as /dev/pts/7.
    QString slave_path() const { return path; }

private:
    int master = -1;
    QString path;
};
