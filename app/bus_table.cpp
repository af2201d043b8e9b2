/*
 * Merges what a session reports into one row per slot and works out texts, marks and sort keys
 * from it when a view asks. Each value is stored with the number of the link it was read on, so a
 * new link makes all earlier values out of date without touching them. Rows are inserted and
 * removed at once, while changes to their contents are gathered into one range and told when a
 * timer runs out. Because that range holds row numbers, it must be told before any row comes or
 * goes.
 */
#include "app/bus_table.h"

#include "app/window_text.h"
#include "config/parameter_items.h"
#include "config/shared_ids.h"
#include "link/bus_frame.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace {

/// The marks of the table, as the settings comparison marks a difference.
const QColor DIFFERS_BACKGROUND(0xff, 0xf2, 0xb3);
const QColor SHARED_ID_BACKGROUND(0xff, 0xe0, 0xe0);
const QColor NOT_CURRENT_TEXT(0x80, 0x80, 0x80);

/// Sort keys put the slot in the lowest five bits, so that rows that tie
/// stay in slot order.
constexpr qlonglong SLOT_BITS = BusFrame::SLOT_COUNT;

} // namespace

BusTable::BusTable(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Single shot, and started only when idle: a steady stream of values is still shown at each
    // interval instead of pushing the redraw back.
    redraw.setSingleShot(true);
    redraw.setInterval(REDRAW_MS);
    connect(&redraw, &QTimer::timeout, this, &BusTable::tell_changes);
}

void BusTable::follow(const ServoSession &session)
{
    // The lambdas use the session by reference. Their connections end with either object, since
    // the session is the sender and this model the context.
    connect(&session, &ServoSession::servos_heard_changed, this,
        [this, &session] { take_heard(session.servos_heard()); });
    connect(&session, &ServoSession::response_heard, this, &BusTable::take_value);
    connect(&session, &ServoSession::link_state_changed, this, [this, &session] {
        if (session.link_state() == ServoSession::LinkState::Opening)
            link_changed(session.port_name());
    });
    connect(&session, &ServoSession::attached, this, &BusTable::set_attached);
    connect(&session, &ServoSession::detached, this, [this] { set_attached(0, -1); });
    // Signals tell only of later changes, so the present state is fetched once here.
    port_name = session.port_name();
    take_heard(session.servos_heard());
    set_attached(session.attached_app_id(), session.attached_slot());
}

void BusTable::link_changed(const QString &port)
{
    // Values stored under the old number stay visible but fail is_current() from here on: one read
    // on link 1 is out of date once the counter is 2.
    ++link;
    port_name = port;
    for (Row &row : table)
        row.heard = Heard::NotOnLink;
    // No row is answering now, so this empties every sharing list.
    update_sharing();
    rows_changed();
}

int BusTable::insert_row(const Row &row)
{
    // Finds the first row with a higher slot: with slots 1 and 4 present, slot 3 goes in at index
    // 1. If there is none, the row goes to the end.
    const auto at = std::find_if(
        table.begin(), table.end(), [&row](const Row &other) { return other.slot > row.slot; });
    const int index = int(at - table.begin());
    // The pending range counts rows as they stand before the insertion, so it is told first.
    tell_changes();
    beginInsertRows(QModelIndex(), index, index);
    table.insert(index, row);
    endInsertRows();
    return index;
}

// A slot names one servo: a new ID on it is a new servo, whose row replaces
// the old one (removed and inserted, so that a selection of the old servo
// never passes to the new one).
void BusTable::take_heard(const QList<ServoSession::HeardServo> &heard)
{
    QList<int> heard_slots;
    for (const ServoSession::HeardServo &servo : heard) {
        heard_slots << servo.slot;
        const Heard now = servo.silent ? Heard::Silent : Heard::Answering;
        const int index = row_of_slot(servo.slot);
        // The same ID in the same slot is the same servo: its values and report stay, and only its
        // state is updated.
        if (index >= 0 && table.at(index).app_id == servo.app_id) {
            table[index].heard = now;
            continue;
        }
        if (index >= 0) {
            tell_changes();
            beginRemoveRows(QModelIndex(), index, index);
            table.removeAt(index);
            endRemoveRows();
        }
        Row added;
        added.app_id = servo.app_id;
        added.slot = servo.slot;
        added.heard = now;
        insert_row(added);
    }
    // Rows the list does not name keep their contents, but count as not heard on this link.
    for (Row &row : table)
        if (!heard_slots.contains(row.slot))
            row.heard = Heard::NotOnLink;
    // Has to follow both loops, because sharing depends on the final state of every row.
    update_sharing();
    rows_changed();
}

void BusTable::update_sharing()
{
    QList<ServoSession::HeardServo> answering;
    // The third field says silent, so a servo not heard on this link is passed as silent too.
    for (const Row &row : table)
        answering << ServoSession::HeardServo{row.app_id, row.slot, row.heard != Heard::Answering};
    const QMap<std::uint16_t, QList<int>> shared = answering_shared_ids(answering);
    for (Row &row : table) {
        // Only answering rows get a list, and each leaves out its own slot: with one ID in slots 2
        // and 5, row 2 lists 5 and row 5 lists 2.
        row.sharing = row.heard == Heard::Answering ? shared.value(row.app_id) : QList<int>();
        row.sharing.removeAll(row.slot);
    }
}

void BusTable::take_value(std::uint16_t app_id, int slot, std::uint8_t item, int value)
{
    // A value is dropped when its slot has no row yet, when the row belongs to another ID, or when
    // the item is not a setting.
    const int index = row_of_slot(slot);
    if (index < 0 || table.at(index).app_id != app_id || !setting_of(item))
        return;
    table[index].values.insert(item, {value, link});
    // A value of the attached servo is what every other row is compared with.
    if (index == attached_row())
        rows_changed();
    else
        row_changed(index);
}

void BusTable::set_attached(std::uint16_t app_id, int slot)
{
    attached_id = app_id;
    // ID 0 means that nothing is attached; slot -1 then matches no row.
    attached_slot = app_id == 0 ? -1 : slot;
    rows_changed();
}

void BusTable::set_report(int slot, const Report &report)
{
    const int index = row_of_slot(slot);
    if (index < 0)
        return;
    table[index].report = report;
    row_changed(index);
}

void BusTable::clear_reports()
{
    for (Row &row : table)
        row.report.reset();
    rows_changed();
}

int BusTable::row_of_slot(int slot) const
{
    for (int index = 0; index < table.size(); ++index)
        if (table.at(index).slot == slot)
            return index;
    return -1;
}

int BusTable::attached_row() const
{
    // The ID is compared as well, because the slot may since have been taken over by a servo with
    // another ID.
    const int index = row_of_slot(attached_slot);
    return index >= 0 && table.at(index).app_id == attached_id ? index : -1;
}

QMap<std::uint8_t, int> BusTable::current_values(int row) const
{
    QMap<std::uint8_t, int> values;
    for (std::uint8_t item : servo_param_prims) {
        // All or nothing: a single setting that is missing or out of date empties the result, so a
        // caller never gets a partial set.
        if (!is_current(row, item))
            return {};
        values.insert(item, table.at(row).values.value(item).first);
    }
    return values;
}

bool BusTable::is_current(int row, std::uint8_t item) const
{
    // A silent servo's values are not current even when read on this link.
    const Row &servo = table.at(row);
    return servo.heard == Heard::Answering && servo.values.contains(item)
        && servo.values.value(item).second == link;
}

bool BusTable::differs(int row, std::uint8_t item) const
{
    // The attached row never differs from itself, and a value missing on either side is no
    // difference. Values that are out of date are still compared.
    const int attached = attached_row();
    if (attached < 0 || attached == row)
        return false;
    const Row &reference = table.at(attached);
    const Row &servo = table.at(row);
    return reference.values.contains(item) && servo.values.contains(item)
        && reference.values.value(item).first != servo.values.value(item).first;
}

std::uint8_t BusTable::item_of_column(int column)
{
    // Setting columns start at 3, so column 4 gives entry 1 of the list. The 0 returned for other
    // columns is what data() tests before it asks about a setting.
    if (column < FirstSettingColumn || column >= ReportColumn)
        return 0;
    return servo_param_prims[std::size_t(column - FirstSettingColumn)];
}

QString BusTable::heading(int column)
{
    switch (column) {
    case IdColumn:
        return tr("ID");
    case SlotColumn:
        return tr("Slot");
    case StateColumn:
        return tr("State");
    case ReportColumn:
        return tr("Last write");
    default:
        break;
    }
    const Setting *setting = setting_of(item_of_column(column));
    if (!setting)
        return QString();
    // A setting without a caption of its own is headed by its full title.
    return setting->caption ? setting_text(setting->caption) : item_title(setting->item);
}

int BusTable::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(table.size());
}

int BusTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString BusTable::state_text(const Row &row) const
{
    QStringList marks;
    switch (row.heard) {
    case Heard::Answering:
        marks << tr("Answering");
        break;
    case Heard::Silent:
        marks << tr("Silent");
        break;
    case Heard::NotOnLink:
        marks << tr("Not heard since Connect");
        break;
    }
    if (row.app_id == attached_id && row.slot == attached_slot)
        marks << tr("in the window");
    if (!row.sharing.isEmpty()) {
        QStringList numbers;
        for (int slot : row.sharing)
            numbers << QString::number(slot);
        marks << (row.sharing.size() == 1
                ? tr("same ID as slot %1").arg(numbers.first())
                : tr("same ID as slots %1").arg(WindowText::listed(numbers)));
    }
    return marks.join(QStringLiteral(", "));
}

QString BusTable::value_cell(int row, std::uint8_t item) const
{
    const Row &servo = table.at(row);
    return servo.values.contains(item) ? value_text(item, servo.values.value(item).first)
                                       : QString();
}

QString BusTable::value_detail(int row, std::uint8_t item) const
{
    const Row &servo = table.at(row);
    if (!servo.values.contains(item))
        return tr("Not read yet: Read all servos reads it.");
    QStringList sentences;
    if (differs(row, item)) {
        const Row &reference = table.at(attached_row());
        sentences << tr("Differs from servo ID %1 in the window, which holds %2.")
                         .arg(QString::number(reference.app_id),
                             value_text(item, reference.values.value(item).first));
    }
    // Both sentences can appear together. A current value that matches gives an empty string, and
    // so no tooltip.
    if (!is_current(row, item))
        sentences << (servo.heard == Heard::Silent
                ? tr("Not current: the servo is silent, and may hold another value by now.")
                : tr("Not current: read before the last Connect."));
    return sentences.join(QLatin1Char(' '));
}

QVariant BusTable::sort_key(int row, int column) const
{
    const Row &servo = table.at(row);
    const qlonglong slot = servo.slot;
    switch (column) {
    case IdColumn:
        // Multiplying leaves room for the slot below the ID. With 32 slots, ID 258 in slot 3 gives
        // 8259 and in slot 4 gives 8260, both below 8288 for ID 259 in slot 0.
        return qlonglong(servo.app_id) * SLOT_BITS + slot;
    case SlotColumn:
        return slot;
    case StateColumn:
        return qlonglong(servo.heard) * SLOT_BITS + slot;
    case ReportColumn:
        // The added 1 keeps the first outcome apart from rows without a report, whose key is the
        // bare slot; those rows sort first.
        return servo.report ? (qlonglong(servo.report->outcome) + 1) * SLOT_BITS + slot : slot;
    default:
        break;
    }
    const std::uint8_t item = item_of_column(column);
    // Rows without the value come first, in slot order.
    if (!servo.values.contains(item))
        return slot - SLOT_BITS;
    // The offset keeps keys from going negative for values down to -32768, so they stay above the
    // negative keys of rows without the value.
    return (qlonglong(servo.values.value(item).first) + 32768) * SLOT_BITS + slot;
}

QVariant BusTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= table.size())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const Row &servo = table.at(row);
    const std::uint8_t item = item_of_column(column);
    const bool attached = row == attached_row();

    // These roles are answered for every column before the display rules below; a column that
    // shows no setting gives false for the last two.
    switch (role) {
    case SortRole:
        return sort_key(row, column);
    case AppIdRole:
        return int(servo.app_id);
    case SlotRole:
        return servo.slot;
    case DiffersRole:
        return item != 0 && differs(row, item);
    case CurrentRole:
        return item != 0 && is_current(row, item);
    default:
        break;
    }

    switch (column) {
    case IdColumn:
    case SlotColumn:
        if (role == Qt::DisplayRole)
            return QString::number(column == IdColumn ? servo.app_id : servo.slot);
        if (role == Qt::FontRole && attached) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case StateColumn:
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return state_text(servo);
        if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
            && !servo.sharing.isEmpty()) {
            // The row lists only the other slots, so its own is put back and sorted in before the
            // clash is described.
            QList<int> slots_shared = servo.sharing;
            slots_shared << servo.slot;
            std::sort(slots_shared.begin(), slots_shared.end());
            return WindowText::id_clash(servo.app_id, slots_shared);
        }
        if (role == Qt::BackgroundRole && !servo.sharing.isEmpty())
            return SHARED_ID_BACKGROUND;
        if (role == Qt::FontRole && attached) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case ReportColumn:
        // Without a report the cell is empty in every display role.
        if (!servo.report)
            return QVariant();
        if (role == Qt::DisplayRole)
            return servo.report->text;
        if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
            return servo.report->detail;
        return QVariant();
    default:
        break;
    }

    // The other columns have all returned by now, so item is a real setting from here on.
    const bool marked = differs(row, item);
    const bool current = is_current(row, item);
    switch (role) {
    case Qt::DisplayRole:
        return value_cell(row, item);
    case Qt::AccessibleTextRole: {
        if (!servo.values.contains(item))
            return tr("not read");
        QString text = value_cell(row, item);
        // The marks add up: a value can be spoken as "5, differs, not current".
        if (marked)
            text = tr("%1, differs").arg(text);
        if (!current)
            text = tr("%1, not current").arg(text);
        return text;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return value_detail(row, item);
    case Qt::FontRole: {
        // Bold stands for a difference and italics for a value that is not current, so the two can
        // be combined. A plain cell returns nothing and keeps the view's font.
        if (!marked && current)
            return QVariant();
        QFont font;
        font.setBold(marked);
        font.setItalic(!current);
        return font;
    }
    case Qt::BackgroundRole:
        return marked ? QVariant(DIFFERS_BACKGROUND) : QVariant();
    case Qt::ForegroundRole:
        return current ? QVariant() : QVariant(NOT_CURRENT_TEXT);
    default:
        return QVariant();
    }
}

QVariant BusTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return heading(section);
    return QVariant();
}

void BusTable::row_changed(int row)
{
    // One range covers all pending changes: rows 2 and 6 make 2 to 6, and the rows between are
    // told along with them. The -1 in last_changed needs no test, as any row is larger.
    first_changed = first_changed < 0 ? row : qMin(first_changed, row);
    last_changed = qMax(last_changed, row);
    if (!redraw.isActive())
        redraw.start();
}

void BusTable::rows_changed()
{
    // Marking both ends stretches the range over the whole table; an empty table has nothing to
    // tell.
    if (!table.isEmpty()) {
        row_changed(0);
        row_changed(int(table.size()) - 1);
    }
}

void BusTable::tell_changes()
{
    // This is also called directly, before rows move, so a timer still running is stopped to save
    // a second, empty round.
    redraw.stop();
    if (first_changed < 0)
        return;
    const int first = first_changed;
    const int last = qMin(last_changed, int(table.size()) - 1);
    // Cleared before the signal goes out, so that a change made by a receiver starts a new range
    // and is not lost.
    first_changed = last_changed = -1;
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}
