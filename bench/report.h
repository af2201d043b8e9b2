#pragma once

#include "bench/stats.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// One line of the result table: a figure, how it spread, what the protocol
/// implies and the goal it is held against.
struct ReportRow
{
    QString figure;
    QString unit;
    int count = 0;
    QString median;
    QString p95;
    QString p99;
    QString nominal;
    QString goal;
    std::optional<bool> met; ///< none when the row has no goal of its own
};

/// The result table, printed as Markdown so that it can go into the README as it is.
class Report
{
public:
    /// A row whose spread is \a summary, numbers shown with \a decimals.
    ReportRow &add(
        const QString &figure, const QString &unit, const Summary &summary, int decimals = 2);
    /// A row with a single value.
    ReportRow &add_value(
        const QString &figure, const QString &unit, double value, int decimals = 1);
    /// A row whose cells are already text.
    ReportRow &add_text(const QString &figure, const QString &unit, const QString &value);

    /// A line printed under the table.
    void add_note(const QString &note) { notes << note; }

    QString markdown() const;

    /// True when every row with a goal met it.
    bool all_met() const;

private:
    std::vector<ReportRow> rows;
    QStringList notes;
};

/// \a value with \a decimals digits after the point.
QString number(double value, int decimals = 2);
