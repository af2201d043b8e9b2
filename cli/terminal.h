#pragma once

#include <QString>

#include <optional>

/// Where servoctl's words go. Results go to standard output and nothing else
/// does, so that `servoctl read PORT --json > arm.json` keeps only the file.
/// Problems go to standard error always; progress and notes (what went well)
/// only when standard error is a terminal and --quiet was not given.
class Terminal
{
public:
    explicit Terminal(bool quiet = false);

    /// Whether progress and notes are shown.
    bool shows_progress() const { return progress_shown; }
    /// Whether standard input is a terminal, where a person can answer.
    static bool input_is_terminal();

    /// One line of the command's result.
    void result(const QString &line);
    /// What went wrong and what it means, always shown.
    void problem(const QString &text);
    /// What went well, shown beside the progress.
    void note(const QString &text);
    /// What is going on now: one line, redrawn in place, cut to the
    /// terminal's width; a text equal to the one shown draws nothing.
    void progress(const QString &text);
    /// Takes the progress line away.
    void clear_progress();

    /// Asks \a question on standard error and reads one line from standard
    /// input; nothing at the end of the input or when interrupted.
    std::optional<QString> ask(const QString &question);

private:
    void write_error(const QString &text);

    bool progress_shown;
    QString shown;
};
