#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

/// Catches the program's console lines while it lives, whichever thread
/// writes them, and gives them back to the test's thread.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    /// Every line so far, oldest first.
    QStringList lines() const;

    /// How many lines equal \a line.
    int count(const QString &line) const;

    /// How many lines begin with \a prefix.
    int count_starting(const QString &prefix) const;

    void clear();

private:
    mutable std::mutex mutex;
    QStringList caught;
};
