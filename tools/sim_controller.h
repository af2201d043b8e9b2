#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class VirtualBus;

/// Carries out servo-sim's commands on a bus, one command a line as typed on
/// standard input: make servos fall silent and come back, power-cycle them,
/// spoil their checksums, put noise on the line, change values, show them.
/// Everything it has to say comes out of said().
class SimController : public QObject
{
    Q_OBJECT

public:
    /// How long a power-cycled servo stays off when no time is given: long
    /// enough for a master polling all 32 slots to notice.
    static constexpr int POWER_OFF_MS = 1000;
    /// Bytes of noise when no count is given.
    static constexpr int NOISE_BYTES = 10;

    explicit SimController(VirtualBus &bus, QObject *parent = nullptr);

    /// With verbose set, injected noise is logged like the frames.
    void set_verbose(bool verbose) { log_noise = verbose; }

    /// Carries out one command line; an empty line does nothing.
    void run(const QString &line);

    /// Silences every servo when any of them answers, else lets them all answer.
    void toggle_silence();

    /// Power-cycles every servo.
    void power_cycle_all();

    /// The commands, one line each, for --help and the command help.
    static QStringList help();

signals:
    /// One line for the user.
    void said(const QString &line);
    /// The command quit was given.
    void quit_requested();

private:
    /// The servos a command names: those on \a slot, or all of them.
    QList<int> targets(const std::optional<int> &slot);
    QString servo_label(int index) const;
    QString status_line(int index) const;
    void set_answering(const QList<int> &servos, bool answering);
    void power_off(int index, int off_ms);
    void inject_noise(int count);

    VirtualBus &bus;
    bool log_noise = false;
    /// Servos that are off, with whether they were silent before.
    QHash<int, bool> powered_off;
};
