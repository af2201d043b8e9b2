#pragma once

#include "link/port_diagnosis.h"
#include "link/standard_output.h"

#include <variant>

/// What servoctl's exit status tells a script. The numbers are part of its
/// interface: never renumber one.
enum class ExitCode : int {
    Ok = 0, ///< done as asked
    Declined = 1, ///< the question before a load was answered no: nothing was written
    Differs = 1, ///< settings differ (load --dry-run, diff), as diff(1) says it
    Usage = 2, ///< the command line makes no sense: nothing was sent
    Port = 3, ///< the port cannot be opened, or was lost
    NoServo = 4, ///< no servo answered, or not the one asked for, or it stopped answering
    NotHeld = 5, ///< a write the servo does not hold after its read-back, or never confirmed
    FileRefused = 6, ///< a settings file refused whole, or one that could not be written
    Output = OUTPUT_FAILED_EXIT, ///< standard output failed: the results did not all arrive
    Interrupted = 130, ///< stopped by a signal; a write that had left was saved
};

/// Every exit code with its meaning, for the help text; the meanings are in
/// the user's language where they are shown, the codes never change.
struct ExitCodeMeaning
{
    ExitCode code;
    const char *meaning;
};

inline constexpr ExitCodeMeaning EXIT_CODES[] = {
    {ExitCode::Ok, QT_TRANSLATE_NOOP("servoctl", "success")},
    {ExitCode::Declined,
        QT_TRANSLATE_NOOP("servoctl",
            "the load was declined at the question, or settings differ (load --dry-run, diff); "
            "nothing was written")},
    {ExitCode::Usage, QT_TRANSLATE_NOOP("servoctl", "wrong usage; nothing was sent")},
    {ExitCode::Port, QT_TRANSLATE_NOOP("servoctl", "the port cannot be opened or was lost")},
    {ExitCode::NoServo,
        QT_TRANSLATE_NOOP(
            "servoctl", "no servo answered (or not the one asked for) within the wait")},
    {ExitCode::NotHeld,
        QT_TRANSLATE_NOOP("servoctl", "a write the servo does not hold after the read-back")},
    {ExitCode::FileRefused,
        QT_TRANSLATE_NOOP("servoctl", "a settings file refused, or not written")},
    {ExitCode::Output,
        QT_TRANSLATE_NOOP("servoctl",
            "the results could not be written to standard output (a full disk, a closed pipe)")},
    {ExitCode::Interrupted,
        QT_TRANSLATE_NOOP("servoctl", "interrupted; a write that had left was saved")},
};

/// What a failure of the port tells a script, by its kind. Every kind is
/// ExitCode::Port: whether the port is missing, refused, held by another
/// program, no serial port or lost, the port given has to be seen to before
/// the command can be run again, and the message says how.
inline ExitCode port_exit_code(const LinkFailure &failure)
{
    if (std::holds_alternative<PortLoss>(failure))
        return ExitCode::Port;
    switch (std::get<OpenFailure>(failure).fault) {
    case PortFault::NoPortChosen:
    case PortFault::NoSuchPort:
    case PortFault::PermissionDenied:
    case PortFault::InUse:
    case PortFault::NotSerialPort:
    case PortFault::Unknown:
        break;
    }
    return ExitCode::Port;
}

/// \a first when it is a failure, else \a then: the first thing that went
/// wrong is what the exit code tells.
inline ExitCode first_failure(ExitCode first, ExitCode then)
{
    return first != ExitCode::Ok ? first : then;
}
