#pragma once

#include "config/servo_session.h"
#include "config/settings_table.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>

/// The servos on the line, a row each, for the bus window's table: ID, slot,
/// whether it answers, its nine settings, and what became of the last
/// settings written to it. Fed by the session (the servos heard and every
/// response, whoever asked for it); it sends nothing.
///
/// A row stays once its servo was heard, in slot order: a servo that falls
/// silent, or that has not answered since the last Connect, keeps its row
/// and its values, greyed as not current. A slot that answers to a new ID is
/// a new servo, with a row of its own. The attached servo's row is marked,
/// and every value that differs from the attached servo's is marked by its
/// font and background and named so to assistive technology.
class BusTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        IdColumn,
        SlotColumn,
        StateColumn,
        FirstSettingColumn,
        ReportColumn = FirstSettingColumn + READ_SEQUENCE_END,
        ColumnCount,
    };

    enum Role {
        /// A number that orders the rows by the column, then by slot.
        SortRole = Qt::UserRole,
        AppIdRole,
        SlotRole,
        /// A setting's value differs from the attached servo's.
        DiffersRole,
        /// A setting's value was read on the current link from a servo that answers.
        CurrentRole,
    };

    /// Whether a row's servo answers.
    enum class Heard {
        Answering,
        Silent,
        NotOnLink, ///< not heard since the last Connect
    };

    /// What became of the last settings written to a servo.
    struct Report
    {
        enum class Outcome {
            Writing,
            Confirmed, ///< every setting written, saved and confirmed by its read-back
            HeldOtherwise, ///< written, but the servo holds another value
            NotConfirmed, ///< sent, but a read-back never came
            NotWritten, ///< nothing of it was written
            HeldAlready, ///< it held everything already: nothing was sent
        };
        Outcome outcome = Outcome::Writing;
        /// The short text in the table: "Writing 2 of 3…".
        QString text;
        /// The whole sentence, for its tooltip and assistive technology.
        QString detail;
    };

    struct Row
    {
        std::uint16_t app_id = 0;
        int slot = 0;
        Heard heard = Heard::Answering;
        /// The settings as last read, by item, each with the link it was read on.
        QMap<std::uint8_t, std::pair<int, int>> values;
        /// Other slots answering to the same ID now.
        QList<int> sharing;
        std::optional<Report> report;
    };

    explicit BusTable(QObject *parent = nullptr);

    /// Takes in what \a session reports from now on.
    void follow(const ServoSession &session);

    // What the session reports; public so that a test can play its part.

    /// A new link on \a port: values read before are not current.
    void link_changed(const QString &port);
    /// The servos heard on the current link, as ServoSession::servos_heard().
    void take_heard(const QList<ServoSession::HeardServo> &heard);
    /// A response from servo \a app_id in \a slot.
    void take_value(std::uint16_t app_id, int slot, std::uint8_t item, int value);
    /// The servo the window holds; none with \a app_id 0.
    void set_attached(std::uint16_t app_id, int slot);

    /// Shows \a report in the row of \a slot until clear_reports().
    void set_report(int slot, const Report &report);
    void clear_reports();

    const QList<Row> &rows() const { return table; }
    /// The row of \a slot; -1 when it has none.
    int row_of_slot(int slot) const;
    /// The attached servo's row; -1 when none is attached or it has no row.
    int attached_row() const;
    /// The port of the current link.
    QString port() const { return port_name; }
    /// The nine settings of the row's servo as read on the current link, if
    /// it answers and all nine are; empty otherwise.
    QMap<std::uint8_t, int> current_values(int row) const;
    /// The row's value of \a item is current.
    bool is_current(int row, std::uint8_t item) const;
    /// The row's value of \a item differs from the attached servo's.
    bool differs(int row, std::uint8_t item) const;

    /// The setting shown in \a column; 0 for the other columns.
    static std::uint8_t item_of_column(int column);
    /// The column's heading: "ID", "P1", "Range", ...
    static QString heading(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString state_text(const Row &row) const;
    QString value_cell(int row, std::uint8_t item) const;
    QString value_detail(int row, std::uint8_t item) const;
    QVariant sort_key(int row, int column) const;
    /// The rows' changes are told to the views together, at most every
    /// REDRAW_MS: a bus read brings hundreds of values, and each telling
    /// makes a view sort, size its columns and paint again.
    void row_changed(int row);
    void rows_changed();
    /// Tells the views now of what changed; before rows come or go, so that
    /// the rows marked are the rows meant.
    void tell_changes();
    void update_sharing();
    int insert_row(const Row &row);

    static constexpr int REDRAW_MS = 100;
    QTimer redraw;
    /// The rows changed and not told yet; -1 when none.
    int first_changed = -1;
    int last_changed = -1;

    QList<Row> table;
    int link = 0;
    QString port_name;
    std::uint16_t attached_id = 0;
    int attached_slot = -1;
};
