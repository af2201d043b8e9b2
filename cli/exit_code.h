#pragma once

#include "link/standard_output.h"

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

/// Every exit code with its meaning, for the help text.
struct ExitCodeMeaning
{
    ExitCode code;
    const char *meaning;
};

inline constexpr ExitCodeMeaning EXIT_CODES[] = {
    {ExitCode::Ok, "success"},
    {ExitCode::Declined,
        "the load was declined at the question, or settings differ (load --dry-run, diff); "
        "nothing was written"},
    {ExitCode::Usage, "wrong usage; nothing was sent"},
    {ExitCode::Port, "the port cannot be opened or was lost"},
    {ExitCode::NoServo, "no servo answered (or not the one asked for) within the wait"},
    {ExitCode::NotHeld, "a write the servo does not hold after the read-back"},
    {ExitCode::FileRefused, "a settings file refused, or not written"},
    {ExitCode::Output,
        "the results could not be written to standard output (a full disk, a closed pipe)"},
    {ExitCode::Interrupted, "interrupted; a write that had left was saved"},
};

/// \a first when it is a failure, else \a then: the first thing that went
/// wrong is what the exit code tells.
inline ExitCode first_failure(ExitCode first, ExitCode then)
{
    return first != ExitCode::Ok ? first : then;
}
