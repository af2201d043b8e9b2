/*
 * Shows every servo on the line as a table row and carries out reading, copying and loading
 * settings for the rows selected. A write runs in stages: the selected rows become targets, a plan
 * is made from them, a preview opens without blocking, and once it is accepted the plan is checked
 * again against the line before a writer starts. The writer's signals then fill in each row's
 * report and, at the end, one sentence for the status line. Buttons and status line are worked out
 * afresh from the session, the table, the reader and the writer on each change, so no separate
 * state has to be kept in step. Rows in the view are sorted, so their numbers must be mapped
 * before they are used on the table.
 */
#include "app/bus_window.h"

#include "app/accessible_interfaces.h"
#include "app/bus_comparison.h"
#include "app/close_question.h"
#include "app/control_descriptions.h"
#include "app/status_line.h"
#include "app/window_text.h"
#include "config/settings_file.h"
#include "config/shared_ids.h"
#include "link/echoed_text.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Outcome = ServoSession::Outcome;
using Report = BusTable::Report;

/// Every column of a servo's row, its values and its last write.
constexpr int WIDTH = 1360;

// The parent owns the button. The name becomes the object name, by which the button can be found
// whatever its caption says.
QPushButton *make_button(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// True when at least one finished write ended in one of the outcomes given. A report with no
// finished write gives false, so callers must look at an empty one separately.
bool has(const ServoSession::LoadReport &report, std::initializer_list<Outcome> outcomes)
{
    return std::any_of(report.done.begin(), report.done.end(),
        [&outcomes](const ServoSession::WriteReport &write) {
            return std::find(outcomes.begin(), outcomes.end(), write.outcome) != outcomes.end();
        });
}

/// Keeps a differing value marked in a selected row too, where the
/// selection's colour would hide its background.
class MarkedValueDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the palette first; colours set before this call would be
        // overwritten by it.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(BusTable::DiffersRole).toBool()) {
            option->palette.setColor(QPalette::Highlight, QColor(0xe0, 0xa8, 0x00));
            option->palette.setColor(QPalette::HighlightedText, Qt::black);
        }
    }
};

/// A servo that is sent nothing more: the writer has nothing left for it,
/// or cannot reach it any more.
bool target_over(const BusWriter::Target &target)
{
    // A write in flight keeps the target open even when nothing is left to write, because its
    // outcome is still to come.
    return !target.report.in_flight
        && (target.report.not_written.isEmpty() || target.slots_answering.isEmpty());
}

} // namespace

// The session and the table are held by reference and must outlive the window. The main window is
// its parent, yet Qt::Window makes it a window of its own.
BusWindow::BusWindow(ServoSession &session, BusTable &table, QWidget *main_window)
    : QWidget(main_window, Qt::Window)
    , session(session)
    , table(table)
{
    setObjectName(QStringLiteral("bus_window"));

    button_read_all = make_button(this, "button_read_all", tr("&Read all servos"));
    button_attach = make_button(this, "button_attach", tr("&Attach"));

    // The proxy sorts only what is shown; the table keeps its own row order. A row number taken
    // from the view has to go through mapToSource before it is used with table.rows(), and the
    // other way through mapFromSource.
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(&table);
    sorted->setSortRole(BusTable::SortRole);
    sorted->setDynamicSortFilter(true);
    view = new QTableView(this);
    view->setObjectName(QStringLiteral("bus_table"));
    // Setting the model gives the view a new selection model, so this has to come before the
    // connections to selectionModel() further down.
    view->setModel(sorted);
    view->setItemDelegate(new MarkedValueDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    view->sortByColumn(BusTable::SlotColumn, Qt::AscendingOrder);
    view->verticalHeader()->hide();
    // Tab leaves the table for the buttons; the arrows move inside it.
    view->setTabKeyNavigation(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // No caption yet: it depends on the attached servo and the selection, and update_buttons()
    // sets it at the end of this constructor.
    button_copy_to_selected = make_button(this, "button_copy_to_selected", QString());
    button_load_into_selected = make_button(
        this, "button_load_into_selected", tr("Load a settings &file into the selected…"));

    status = new StatusLine(this);
    status->setObjectName(QStringLiteral("bus_status"));
    status->setWordWrap(true);
    status->setTextFormat(Qt::PlainText);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With the width ignored, a long sentence wraps instead of widening the window. The minimum
    // height of three lines keeps the table from shifting as short and longer texts take turns.
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->setMinimumHeight(3 * status->fontMetrics().lineSpacing());
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *reading_row = new QHBoxLayout;
    reading_row->addWidget(button_read_all);
    reading_row->addWidget(button_attach);
    reading_row->addStretch(1);
    auto *writing_row = new QHBoxLayout;
    writing_row->addWidget(button_copy_to_selected);
    writing_row->addWidget(button_load_into_selected);
    writing_row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(reading_row);
    layout->addWidget(view, 1);
    layout->addLayout(writing_row);
    layout->addWidget(status);

    connect(button_read_all, &QPushButton::clicked, this, &BusWindow::read_all);
    connect(button_attach, &QPushButton::clicked, this, &BusWindow::attach_chosen);
    // attach_chosen() goes by the current row, so the activated row is made current first.
    connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        view->setCurrentIndex(index);
        attach_chosen();
    });
    connect(button_copy_to_selected, &QPushButton::clicked, this, &BusWindow::copy_to_selected);
    connect(button_load_into_selected, &QPushButton::clicked, this, &BusWindow::load_into_selected);
    // Selected and current rows are followed separately: copying and loading act on the selection,
    // attaching on the current row.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &BusWindow::update_buttons);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &BusWindow::update_buttons);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&table, changed, this, [this] {
            update_buttons();
            refresh_status();
        });
    connect(&table, &QAbstractItemModel::dataChanged, this, [this] {
        update_buttons();
        refresh_status();
    });
    connect(&session, &ServoSession::link_state_changed, this, &BusWindow::link_state_changed);
    connect(&session, &ServoSession::attached, this, &BusWindow::update_buttons);
    connect(&session, &ServoSession::detached, this, &BusWindow::update_buttons);
    connect(&session, &ServoSession::load_finished, this, &BusWindow::update_buttons);
    connect(&session, &ServoSession::load_progress, this, &BusWindow::update_buttons);

    // Called once all the child widgets have been made and named.
    describe_controls(this);
    install_accessible_interfaces(this);
    // The signals connected above report changes only, so the first title, captions and status
    // text are set by hand.
    update_title();
    update_buttons();
    refresh_status();
    // Wide enough for every column of a servo's row, where the screen is.
    const QScreen *screen = main_window ? main_window->screen() : nullptr;
    // On a screen with 1280 pixels available the window opens 1280 wide, on one with 1920 it opens
    // 1360 wide. Without a main window there is no screen to ask, and it takes the full width.
    resize(screen ? qMin(WIDTH, screen->availableGeometry().width()) : WIDTH, 520);
}

BusWindow::~BusWindow() = default;

// Reading and choosing ---------------------------------------------------

void BusWindow::read_all()
{
    if (session.link_state() != ServoSession::LinkState::Polling) {
        // refresh_status() prefers a report to a note, so an old report would hide the note that
        // follows.
        report.reset();
        show_note(tr("Not connected: choose the port in the main window and press Connect. "
                     "Nothing was sent."),
            true);
        return;
    }
    // The rows' reports of a writing under way stay.
    if (writing()) {
        show_note(tr("Not read: settings are being written to the servos selected."), true);
        return;
    }
    user_acted();
    // Pressing the button during a reading starts a new one: the assignment destroys the earlier
    // reader, and its connections go with it.
    reader = std::make_unique<BusReader>(session);
    connect(reader.get(), &BusReader::progress, this, &BusWindow::refresh_status);
    connect(reader.get(), &BusReader::finished_reading, this, [this] {
        update_buttons();
        refresh_status();
    });
    // Started only after both signals are connected, so that nothing emitted from within start()
    // is missed.
    reader->start();
    update_buttons();
    refresh_status();
}

// A finished reader is kept until the next one replaces it or the link goes, so a reader that
// exists does not by itself mean a reading under way.
bool BusWindow::reading() const
{
    return reader && !reader->finished();
}

void BusWindow::attach_chosen()
{
    const int row = current_row();
    if (row < 0)
        return;
    // The rows keep their reports: a servo is attached to look at it.
    report.reset();
    note.reset();
    // The row is looked up in the table, not in the view, since current_row() has already mapped
    // it.
    const BusTable::Row &servo = table.rows().at(row);
    if (servo.heard != BusTable::Heard::Answering) {
        show_note(tr("Servo ID %1 in slot %2 does not answer: it can be attached once it "
                     "answers again.")
                      .arg(servo.app_id)
                      .arg(servo.slot),
            true);
        return;
    }
    if (row == table.attached_row())
        return;
    // The window attaches nothing itself; it names the servo by ID and slot and leaves the rest to
    // whoever is connected.
    emit attach_asked(servo.app_id, servo.slot);
}

// Walks the view from top to bottom and returns the table's row numbers, so the order is the one
// shown. If the view shows table rows 2, 0, 1 and its first and last are selected, the result is
// 2, 1.
QList<int> BusWindow::selected_rows() const
{
    QList<int> rows;
    for (int shown = 0; shown < sorted->rowCount(); ++shown)
        if (view->selectionModel()->isRowSelected(shown, QModelIndex()))
            rows << sorted->mapToSource(sorted->index(shown, 0)).row();
    return rows;
}

QList<int> BusWindow::selected_slots() const
{
    QList<int> slots_selected;
    for (int row : selected_rows())
        slots_selected << table.rows().at(row).slot;
    return slots_selected;
}

void BusWindow::select_slots(const QList<int> &slots_wanted)
{
    QItemSelection selection;
    for (int slot : slots_wanted) {
        // Slots with no row are passed over. If none is left, the selection ends up empty, since
        // ClearAndSelect drops the old one regardless.
        const int row = table.row_of_slot(slot);
        if (row < 0)
            continue;
        const QModelIndex shown = sorted->mapFromSource(table.index(row, 0));
        // The range covers all columns because isRowSelected(), which selected_rows() relies on,
        // is true only when the whole row is selected.
        selection.select(shown, shown.siblingAtColumn(BusTable::ColumnCount - 1));
    }
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void BusWindow::set_current_slot(int slot)
{
    const int row = table.row_of_slot(slot);
    // NoUpdate moves the current row and leaves the selection as it is.
    if (row >= 0)
        view->selectionModel()->setCurrentIndex(
            sorted->mapFromSource(table.index(row, 0)), QItemSelectionModel::NoUpdate);
}

// Gives the table's row number, or -1 when no row is current; callers test for that before they
// index the rows.
int BusWindow::current_row() const
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? sorted->mapToSource(current).row() : -1;
}

std::optional<BusCopyPlan::Chosen> BusWindow::chosen(int row) const
{
    // The callers that write dereference the result unchecked. They may, because they pass only
    // rows from selected_rows(), which lie within the table.
    if (row < 0 || row >= table.rows().size())
        return std::nullopt;
    const BusTable::Row &servo = table.rows().at(row);
    return BusCopyPlan::Chosen{servo.app_id, servo.slot, servo.heard == BusTable::Heard::Answering,
        table.current_values(row)};
}

// Writing ----------------------------------------------------------------

void BusWindow::copy_to_selected()
{
    user_acted();
    const int source = table.attached_row();
    // The map is empty both when no servo is attached and when the attached one has not been read
    // completely, so the single test below covers both. Past it, source is a valid row.
    const QMap<std::uint8_t, int> values
        = source >= 0 ? table.current_values(source) : QMap<std::uint8_t, int>();
    if (values.isEmpty()) {
        show_note(tr("Not copied: the servo in the main window has not all its settings read "
                     "yet. Nothing was written."),
            true);
        return;
    }
    // The attached servo is the source of the values, so it is left out even when its row is
    // selected. If it is the only one selected, no target remains and nothing is written.
    QList<BusCopyPlan::Chosen> targets;
    for (int row : selected_rows())
        if (row != source)
            targets << *chosen(row);
    if (targets.isEmpty()) {
        show_note(tr("Not copied: select the servos to write first. Nothing was written."), true);
        return;
    }
    const BusTable::Row &from = table.rows().at(source);
    preview(BusCopyPlan::make(values, targets, answering_shared_ids(session.servos_heard())),
        tr("the settings of servo %1").arg(from.app_id),
        tr("The settings of servo ID %1 in slot %2").arg(from.app_id).arg(from.slot));
}

void BusWindow::load_into_selected()
{
    user_acted();
    const QString path
        = QFileDialog::getOpenFileName(this, tr("Load settings into the selected servos"),
            QDir::homePath(), WindowText::settings_files());
    // A cancelled dialog returns an empty path, and nothing more happens.
    if (!path.isEmpty())
        load_into_selected_from(path);
}

void BusWindow::load_into_selected_from(const QString &path)
{
    user_acted();
    const QString name = QFileInfo(path).fileName();
    // The values come from the file here, so the attached servo is a target like any other
    // selected row.
    QList<BusCopyPlan::Chosen> targets;
    for (int row : selected_rows())
        targets << *chosen(row);
    if (targets.isEmpty()) {
        show_note(tr("Not loaded: select the servos to write first. Nothing was written."), true);
        return;
    }
    QString error;
    // The file is read in full before a plan is made; a refused file ends here with its error
    // shown and no preview.
    const std::optional<ServoSettings> settings = ServoSettings::load(path, error);
    if (!settings) {
        show_note(WindowText::load_refused(name, error), true);
        return;
    }
    // The bare file name goes along for the progress and report texts, which pass it through
    // echoed() themselves. The preview gets it echoed already.
    preview(
        BusCopyPlan::make(settings->values, targets, answering_shared_ids(session.servos_heard())),
        name, echoed(name));
}

void BusWindow::preview(const BusCopyPlan &plan, const QString &name, const QString &source)
{
    // A load run by the session itself counts as busy too, not only this window's reader and
    // writer.
    if (reading() || writing() || session.load()) {
        show_note(tr("Not written: the servos are still being read or written. Nothing was "
                     "written."),
            true);
        return;
    }
    // With no orders there is nothing to confirm, so no dialog opens. Each row is given its
    // verdict at once, and the status line points to the rows.
    if (plan.orders.isEmpty()) {
        table.clear_reports();
        for (const BusCopyPlan::Servo &servo : plan.servos) {
            const bool held = servo.verdict == BusCopyPlan::Verdict::HoldsAlready;
            table.set_report(servo.slot,
                {held ? Report::Outcome::HeldAlready : Report::Outcome::NotWritten,
                    held ? tr("Held them already") : tr("Not written"),
                    BusComparison::planned_text(servo)});
        }
        report = tr("Nothing to write: each servo selected holds these settings already or "
                    "cannot take them; each row's last write says which.");
        report_is_alert = false;
        refresh_status();
        return;
    }
    auto *comparison = new BusComparison(plan, source, this);
    comparison->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the plan and the name are captured by copy: the caller's own are
    // gone by the time the person accepts. The dialog deletes itself on closing, and its
    // connections go with it.
    connect(comparison, &QDialog::accepted, this, [=] { start_writing(plan, name); });
    connect(comparison, &QDialog::rejected, this,
        [this] { show_note(tr("The preview was cancelled: nothing was written.")); });
    comparison->open();
}

void BusWindow::start_writing(const BusCopyPlan &plan, const QString &name)
{
    report.reset();
    note.reset();
    // The preview did not block, so a reading, a load or a lost link may have come in between;
    // what preview() checked is checked again, and the link state as well.
    if (reading() || writing() || session.load()
        || session.link_state() != ServoSession::LinkState::Polling) {
        show_note(tr("Not written: the line is busy or not connected. Nothing was written."), true);
        return;
    }
    // Only the servos the preview was made for may take the writes: every
    // ID written still answers on exactly the slots it was shown on.
    QMap<std::uint16_t, QList<int>> answering;
    // Collects, for each ID, the slots that answer now. Silent servos are left out.
    for (const ServoSession::HeardServo &servo : session.servos_heard())
        if (!servo.silent)
            answering[servo.app_id] << servo.slot;
    for (const BusWriter::Order &order : plan.orders) {
        QList<int> planned;
        for (const BusCopyPlan::Servo &servo : plan.servos)
            if (servo.app_id == order.app_id && servo.verdict == BusCopyPlan::Verdict::Write)
                planned << servo.slot;
        std::sort(planned.begin(), planned.end());
        // Both lists must match exactly. If ID 258 was previewed on slots 3 and 7 and slot 9 now
        // answers to it too, 3, 7, 9 differs from 3, 7 and nothing is written; the same holds if
        // slot 7 has gone silent. The planned slots are sorted, so servos_heard() has to list
        // slots in ascending order for a match.
        if (answering.value(order.app_id) != planned) {
            show_note(tr("Not written: the servos on the line changed meanwhile. Nothing was "
                         "written."),
                true);
            return;
        }
    }

    // Past the last refusal: the old row reports may go now. Servos that take no write get their
    // report here, because show_write_progress() touches only those with the verdict Write.
    table.clear_reports();
    for (const BusCopyPlan::Servo &servo : plan.servos)
        if (servo.verdict != BusCopyPlan::Verdict::Write) {
            const bool held = servo.verdict == BusCopyPlan::Verdict::HoldsAlready;
            table.set_report(servo.slot,
                {held ? Report::Outcome::HeldAlready : Report::Outcome::NotWritten,
                    held ? tr("Held them already") : tr("Not written"),
                    BusComparison::planned_text(servo)});
        }
    // Plan, name and flag are set before the writer starts, since the slots connected below read
    // them and may run from within start().
    written_plan = plan;
    written_name = name;
    stopped = false;
    writer = std::make_unique<BusWriter>(session);
    connect(writer.get(), &BusWriter::progress, this, &BusWindow::show_write_progress);
    connect(writer.get(), &BusWriter::finished_writing, this, &BusWindow::writing_finished);
    writer->start(plan.orders, name);
    // The writer may have finished, or been reset by stop_writing(), before start() returns; the
    // outcome has then been shown already.
    if (writer && !writer->finished())
        show_write_progress();
}

bool BusWindow::writing() const
{
    return writer && !writer->finished();
}

QList<BusWriter::Target> BusWindow::targets() const
{
    // stop_writing() destroys the writer, so its last targets are kept in a copy for the reports
    // that follow.
    return writer ? writer->targets() : stopped_targets;
}

ServoSession::LoadReport BusWindow::all_written() const
{
    // Adds up the targets into one report. Several of them can have a write in flight, so these
    // are listed as not written, and the sum has no write in flight itself. Take two targets of 9
    // settings, one with 4 done, 1 in flight and 4 left, the other with 6, 1 and 2: that makes 10
    // done and 8 not written of 18.
    ServoSession::LoadReport all{written_name, 0, {}, std::nullopt, {}};
    for (const BusWriter::Target &target : targets()) {
        all.total += target.report.total;
        all.done += target.report.done;
        all.not_written += target.report.not_written;
        if (target.report.in_flight)
            all.not_written << *target.report.in_flight;
    }
    return all;
}

// Each servo's row says what became of its settings: while they are being
// written, how far it is; once it is sent nothing more, the outcome.
void BusWindow::show_write_progress()
{
    // True after a normal end and after a stop alike, since stop_writing() has removed the writer
    // by then.
    const bool over = !writing();
    for (const BusWriter::Target &target : targets()) {
        const ServoSession::LoadReport &load = target.report;
        Report shown;
        if (!over && !target_over(target)) {
            shown.outcome = Report::Outcome::Writing;
            // Names the setting being worked on, not the last one finished: with 3 of 9 done it
            // says "Writing 4 of 9…".
            shown.text = tr("Writing %1 of %2…").arg(load.done.size() + 1).arg(load.total);
            shown.detail = shown.text;
        } else {
            shown.detail = WindowText::load_finished(load);
            // The cases go in order and the first that fits names the row. A servo with one write
            // not confirmed and another holding a different value is shown as not confirmed; the
            // detail text is made from the full report.
            if (load.done.isEmpty() && !load.in_flight) {
                shown.outcome = Report::Outcome::NotWritten;
                shown.text = tr("Not written");
            } else if (load.in_flight || has(load, {Outcome::NotConfirmed, Outcome::NotSent})) {
                // A write still in flight can reach this branch only once the writing is over,
                // that is, after a stop. It was sent, but its read-back is no longer awaited.
                shown.outcome = Report::Outcome::NotConfirmed;
                shown.text = tr("Sent, not confirmed");
            } else if (has(load, {Outcome::HeldOtherwise, Outcome::Superseded})) {
                shown.outcome = Report::Outcome::HeldOtherwise;
                shown.text = tr("Written, holds another value");
            } else if (!load.not_written.isEmpty()) {
                // Some settings were written and others were not; the row reports the gap rather
                // than the part that succeeded.
                shown.outcome = Report::Outcome::NotWritten;
                shown.text = tr("Not written");
            } else {
                // Reached only when at least one write is done, none is in flight or left over,
                // and none had the four outcomes tested above.
                shown.outcome = Report::Outcome::Confirmed;
                shown.text = tr("Written and confirmed");
            }
        }
        // A target stands for an ID, so all planned slots that share it get the same report. Rows
        // that needed no write keep the one start_writing() gave them.
        for (const BusCopyPlan::Servo &servo : written_plan.servos)
            if (servo.app_id == target.app_id && servo.verdict == BusCopyPlan::Verdict::Write)
                table.set_report(servo.slot, shown);
    }
    // At the end the question is told by writing_finished() through load_ended() instead.
    if (close_question && !over)
        close_question->follow(all_written());
    refresh_status();
}

void BusWindow::writing_finished()
{
    // Runs first so that the rows show their outcomes before the closing sentence refers to them.
    show_write_progress();
    const QList<BusWriter::Target> written = targets();
    const int confirmed
        = int(std::count_if(written.begin(), written.end(), [](const BusWriter::Target &target) {
              // A target counts only if its report is complete and no setting was found holding
              // another value or was superseded. With 2 of 3 such targets the sentence says 2 of 3
              // and is shown as an alert.
              return target.report.complete()
                  && !has(target.report, {Outcome::HeldOtherwise, Outcome::Superseded});
          }));
    report_is_alert = stopped || confirmed != written.size();
    const QString sentence = stopped
        ? tr("Stopped writing %1: saved and confirmed by their read-backs on %2 of %3 servos; "
             "each row's last write says what became of the others.")
        : report_is_alert
        ? tr("Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos; each row's "
             "last write says what became of the others.")
        : tr("Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos.");
    report = sentence.arg(echoed(written_name)).arg(confirmed).arg(written.size());
    if (close_question)
        close_question->load_ended(all_written());
    update_buttons();
    refresh_status();
}

// A write already sent is followed by its save and read-back on the line;
// nothing more is sent. The writer goes, and with it every further frame.
void BusWindow::stop_writing()
{
    // link_state_changed() calls this whether or not anything is being written; without this test
    // the last report would be replaced by one about a stop.
    if (!writing())
        return;
    // The copy must be taken before the reset, and the flag set before writing_finished(), which
    // chooses its sentence by it.
    stopped_targets = writer->targets();
    writer.reset();
    stopped = true;
    writing_finished();
}

bool BusWindow::ready_to_close(QWidget *window, const std::function<void()> &close)
{
    if (!writing())
        return true;
    // One question at a time: if it still exists it is opened again, with the window and the
    // action it was made with.
    if (!close_question) {
        close_question = new CloseQuestion(all_written(), window);
        connect(close_question, &CloseQuestion::close_chosen, this, [this, close] {
            // Stopping comes first. The action usually closes a window, which asks
            // ready_to_close() again, and that returns true only when nothing is being written.
            stop_writing();
            close();
        });
    }
    close_question->open();
    return false;
}

void BusWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open while the question is asked. If the person chooses
    // to close, close() leads back here, and the event is then accepted.
    if (!ready_to_close(this, [this] { close(); })) {
        event->ignore();
        return;
    }
    event->accept();
}

// The line ---------------------------------------------------------------

void BusWindow::link_state_changed()
{
    const ServoSession::LinkState state = session.link_state();
    // Polling and Settling leave a reading or writing alone. Any other state ends both, and a
    // writing cut off this way is reported like one stopped by hand.
    if (state != ServoSession::LinkState::Polling && state != ServoSession::LinkState::Settling) {
        reader.reset();
        stop_writing();
    }
    update_title();
    update_buttons();
    refresh_status();
}

// Reading or writing again: what became of the last writing has been read.
void BusWindow::user_acted()
{
    report.reset();
    note.reset();
    table.clear_reports();
}

void BusWindow::update_title()
{
    const QString port = session.port_name();
    setWindowTitle(port.isEmpty() ? tr("Servos on the bus") : tr("Servos on %1").arg(echoed(port)));
}

void BusWindow::update_buttons()
{
    const bool polling = session.link_state() == ServoSession::LinkState::Polling;
    const bool busy = reading() || writing() || session.load().has_value();
    // Stays enabled during a reading, so that it can be started over; only a writing blocks it.
    button_read_all->setEnabled(polling && !writing());

    const int current = current_row();
    // The test for a current row comes first, as at() must not be given -1.
    button_attach->setEnabled(current >= 0 && current != table.attached_row()
        && table.rows().at(current).heard == BusTable::Heard::Answering);

    const int source = table.attached_row();
    const QList<int> selected = selected_rows();
    // Counts the servos that copying would write to: with 18 rows selected, the attached one among
    // them, the caption says 17. With none attached, source is -1, which is never in the list, and
    // nothing is taken off.
    const int targets = int(selected.size()) - (selected.contains(source) ? 1 : 0);
    const bool source_read = source >= 0 && !table.current_values(source).isEmpty();
    const QString copy = source >= 0
        ? tr("&Copy settings of servo %1 to the %n selected", nullptr, targets)
              .arg(table.rows().at(source).app_id)
        : tr("&Copy settings to the selected");
    // This runs on many signals, progress among them, so the caption and the accessible name are
    // set only when they change. The name leaves out the ampersand that marks the shortcut key.
    if (button_copy_to_selected->text() != copy) {
        button_copy_to_selected->setText(copy);
        button_copy_to_selected->setAccessibleName(QString(copy).remove(QLatin1Char('&')));
    }
    button_copy_to_selected->setEnabled(polling && !busy && source_read && targets > 0);
    // The attached servo counts here: selecting it alone is enough to load a file into it.
    button_load_into_selected->setEnabled(polling && !busy && !selected.isEmpty());
}

QString BusWindow::status_text() const
{
    return status->text();
}

void BusWindow::show_note(const QString &text, bool alert)
{
    // A new note replaces the last one, but it is seen only while no report is set.
    note = text;
    note_is_alert = alert;
    refresh_status();
}

void BusWindow::refresh_status()
{
    const QString port = echoed(session.port_name());
    int answering = 0;
    int read = 0;
    for (int row = 0; row < table.rows().size(); ++row) {
        if (table.rows().at(row).heard != BusTable::Heard::Answering)
            continue;
        ++answering;
        // Only servos that answer are counted, so the number read cannot exceed the number
        // answering.
        read += table.current_values(row).isEmpty() ? 0 : 1;
    }

    QString now;
    bool alert = false;
    // The first that applies is shown: the report of the last writing, a note, the progress of a
    // writing, then the state of the link. A report or note has to be reset before the later ones
    // can appear.
    if (report) {
        now = *report;
        alert = report_is_alert;
    } else if (note) {
        now = *note;
        alert = note_is_alert;
    } else if (writing()) {
        // The counts are settings summed over all targets, not servos.
        const ServoSession::LoadReport all = all_written();
        now = tr("Writing %1 to the servos selected: %2 of %3 settings written…")
                  .arg(echoed(written_name))
                  .arg(all.done.size())
                  .arg(all.total);
    } else {
        switch (session.link_state()) {
        case ServoSession::LinkState::NotConnected:
        case ServoSession::LinkState::OpenFailed:
        case ServoSession::LinkState::Lost:
            now = tr("Not connected: choose the port in the main window and press Connect.");
            break;
        case ServoSession::LinkState::Opening:
        case ServoSession::LinkState::Settling:
            now = tr("Connecting to %1…").arg(port);
            break;
        case ServoSession::LinkState::Polling:
            // The port is in the window's title.
            if (reading())
                now = tr("Reading all servos: %1 of %2 read…").arg(read).arg(answering);
            else if (answering == 0)
                now = tr("No servo has answered yet. Read all servos polls every slot.");
            else
                now = tr("Servos answering: %1; with all their settings read: %2.")
                          .arg(answering)
                          .arg(read);
            break;
        }
    }
    // Slots that share an ID are said whatever else is.
    const QMap<std::uint16_t, QList<int>> shared = answering_shared_ids(session.servos_heard());
    // Appended to whichever text was chosen above, once for each shared ID. It does not change
    // whether the text is an alert.
    for (auto it = shared.cbegin(); it != shared.cend(); ++it)
        now = WindowText::then(now, WindowText::id_clash(it.key(), it.value()));
    // The only place that sets the status text; everything else changes the state and calls this
    // method.
    status->say(now, alert);
}
