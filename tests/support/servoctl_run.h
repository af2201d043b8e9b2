#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>

class VirtualBus;

/// servoctl started as a user starts it, without a display: QT_QPA_PLATFORM,
/// DISPLAY and WAYLAND_DISPLAY are not in its environment.
class Servoctl
{
public:
    /// Generous, for a machine whose cores are all busy.
    static constexpr int RUN_MS = 120000;

    /// Starts servoctl with \a arguments; its standard input is an empty pipe
    /// unless \a input_path (a terminal's) is given, its standard error a
    /// pipe unless \a error_path is. With \a runner, servoctl is started
    /// through that command ("setpriv", "--reuid=65534", ..., "--").
    explicit Servoctl(const QStringList &arguments, const QString &input_path = QString(),
        const QString &error_path = QString(), const QStringList &runner = QStringList());
    ~Servoctl();
    Servoctl(const Servoctl &) = delete;
    Servoctl &operator=(const Servoctl &) = delete;

    QProcess &process() { return child; }

    /// Waits until it has ended; false when it did not within RUN_MS or
    /// crashed.
    bool finish();

    int exit_code() const { return child.exitCode(); }
    /// What it wrote to standard output and standard error so far.
    QString out();
    QString err();

private:
    QProcess child;
    QByteArray output;
    QByteArray errors;
};

/// A whole run of servoctl.
struct ServoctlRun
{
    bool finished = false;
    int exit_code = -1;
    QString out;
    QString err;
};

/// Runs servoctl with \a arguments to its end.
ServoctlRun run_servoctl(const QStringList &arguments);

/// The frames the bus heard that write something: settings, saves, moves.
QList<QByteArray> writes_heard(const VirtualBus &bus);

/// The items of the settings writes among \a writes, in order; saves and
/// moves left out.
QList<std::uint8_t> settings_written(const QList<QByteArray> &writes);

/// Servo \a index on \a bus holds, live and saved, what a servo of its slot
/// and ID holds new, and has never saved.
bool untouched(const VirtualBus &bus, int index);

/// \a text cut into its lines, empty ones left out.
QStringList lines_of(const QString &text);

/// The table servoctl prints (read --all, set --all, load --all), found in
/// \a out by its line of headings ("id   slot  ..."): its rows by the number
/// under \a key, each row's cells by heading.
QMap<int, QMap<QString, QString>> table_rows(
    const QString &out, const QString &key = QStringLiteral("slot"));
