#pragma once

#include "app/bus_table.h"
#include "config/bus_copy_plan.h"
#include "config/bus_reader.h"
#include "config/bus_writer.h"
#include "config/servo_session.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CloseQuestion;
class QCloseEvent;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class StatusLine;

/// "Servos on ttyUSB0": every servo heard on the line, a row each, beside
/// the main window's grid, which stays the attached servo's. One per main
/// window, not modal; opening it sends nothing.
///
/// "Read all servos" reads the nine settings of every servo at once
/// (BusReader). The servo in the main window is the one the others are
/// compared with; choosing a row (double-click, Return or "Attach") puts
/// that servo there, as the servo list does. Rows selected can be given the
/// attached servo's settings, or a settings file's: one preview for all,
/// then each servo written only what differs, each setting saved and read
/// back (BusWriter), and a report per servo that stays until the next
/// reading or writing. Slots that share an ID are shown as such and written
/// only when all of them are selected and the preview is confirmed.
class BusWindow : public QWidget
{
    Q_OBJECT

public:
    BusWindow(ServoSession &session, BusTable &table, QWidget *main_window);
    ~BusWindow() override;

    /// "Read all servos".
    void read_all();
    /// "Attach": the servo of the current row goes into the main window.
    void attach_chosen();
    /// "Copy settings of servo 258 to the 17 selected": the preview first.
    void copy_to_selected();
    /// "Load a settings file into the selected…" asks for the path and calls this.
    void load_into_selected_from(const QString &path);

    bool reading() const;
    /// Settings are being written to the servos selected.
    bool writing() const;
    /// What the window's status line says now.
    QString status_text() const;

    /// The slots of the rows selected, in the order shown.
    QList<int> selected_slots() const;
    /// Selects the rows of \a slots, and no others.
    void select_slots(const QList<int> &slots_wanted);
    /// Makes the row of \a slot the current one.
    void set_current_slot(int slot);

    /// While settings are being written, asks over \a window whether to stop
    /// and close, and runs \a close once the person chose to; false then.
    /// True when nothing is being written.
    bool ready_to_close(QWidget *window, const std::function<void()> &close);

signals:
    /// The person chose a servo to attach.
    void attach_asked(std::uint16_t app_id, int slot);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load_into_selected();
    void preview(const BusCopyPlan &plan, const QString &name, const QString &source);
    void start_writing(const BusCopyPlan &plan, const QString &name);
    void show_write_progress();
    void writing_finished();
    void stop_writing();
    void link_state_changed();
    void user_acted();
    QList<int> selected_rows() const;
    int current_row() const;
    std::optional<BusCopyPlan::Chosen> chosen(int row) const;
    /// The servos being written, or those of the writing stopped last.
    QList<BusWriter::Target> targets() const;
    ServoSession::LoadReport all_written() const;
    void update_title();
    void update_buttons();
    void refresh_status();
    void show_note(const QString &text, bool alert = false);

    ServoSession &session;
    BusTable &table;
    QSortFilterProxyModel *sorted = nullptr;
    QTableView *view = nullptr;
    QPushButton *button_read_all = nullptr;
    QPushButton *button_attach = nullptr;
    QPushButton *button_copy_to_selected = nullptr;
    QPushButton *button_load_into_selected = nullptr;
    StatusLine *status = nullptr;

    std::unique_ptr<BusReader> reader;
    std::unique_ptr<BusWriter> writer;
    QList<BusWriter::Target> stopped_targets;
    /// The last writing was stopped before it ended.
    bool stopped = false;
    BusCopyPlan written_plan;
    QString written_name;
    /// What became of the last writing; it stays until the person acts.
    std::optional<QString> report;
    bool report_is_alert = false;
    std::optional<QString> note;
    bool note_is_alert = false;
    QPointer<CloseQuestion> close_question;
};
