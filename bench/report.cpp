/*
 * Collects rows as finished text and prints them with the notes as one Markdown table. The add
 * calls append a row and return a reference to it, through which the caller can fill in the
 * nominal value, the goal and whether it was met; markdown() and all_met() read the rows
 * afterwards.
 */
#include "bench/report.h"

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The reference points into the vector, so it holds only until the next row is added: push_back
// may move every row.
ReportRow &Report::add(
    const QString &figure, const QString &unit, const Summary &summary, int decimals)
{
    ReportRow row;
    row.figure = figure;
    row.unit = unit;
    row.count = summary.count;
    // A count of 0 leaves zeros in the summary, which would read as measurements; the row says so
    // in words and keeps p95 and p99 blank.
    if (summary.count > 0) {
        row.median = number(summary.median, decimals);
        row.p95 = number(summary.p95, decimals);
        row.p99 = number(summary.p99, decimals);
    } else {
        row.median = QStringLiteral("no data");
    }
    rows.push_back(row);
    return rows.back();
}

ReportRow &Report::add_value(const QString &figure, const QString &unit, double value, int decimals)
{
    return add_text(figure, unit, number(value, decimals));
}

ReportRow &Report::add_text(const QString &figure, const QString &unit, const QString &value)
{
    ReportRow row;
    row.figure = figure;
    row.unit = unit;
    row.count = 1;
    row.median = value;
    rows.push_back(row);
    return rows.back();
}

QString Report::markdown() const
{
    QStringList lines;
    lines << QStringLiteral("| Figure | Unit | n | Median | p95 | p99 | Nominal | Goal | Met |");
    lines << QStringLiteral("|---|---|--:|--:|--:|--:|---|---|---|");
    for (const ReportRow &row : rows) {
        const QString met = !row.met ? QString()
            : *row.met               ? QStringLiteral("yes")
                                     : QStringLiteral("**no**");
        // One arg() call with all nine texts replaces the markers in a single pass, so a percent
        // sign inside a figure or goal is not taken for a marker.
        lines << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |")
                     .arg(row.figure, row.unit, QString::number(row.count), row.median, row.p95,
                         row.p99, row.nominal, row.goal, met);
    }
    for (const QString &note : notes)
        lines << QString() << note;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool Report::all_met() const
{
    // Rows without a verdict are passed over, so a report with none at all counts as met.
    for (const ReportRow &row : rows)
        if (row.met && !*row.met)
            return false;
    return true;
}
