#include "app/servo_list.h"

#include "app/window_text.h"
#include "config/shared_ids.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace {

enum Role {
    AppIdRole = Qt::UserRole,
    SlotRole,
};

/// "ID 1 · slot 3", "... (silent)", "... (same ID as slot 7)": \a sharing
/// are the other slots that answer to its ID.
QString entry_text(const ServoSession::HeardServo &servo, const QList<int> &sharing)
{
    const QString id = QString::number(servo.app_id);
    const QString slot = QString::number(servo.slot);
    if (servo.silent)
        return ServoList::tr("ID %1 · slot %2 (silent)").arg(id, slot);
    if (sharing.isEmpty())
        return ServoList::tr("ID %1 · slot %2").arg(id, slot);
    QStringList numbers;
    for (int other : sharing)
        numbers << QString::number(other);
    return sharing.size() == 1
        ? ServoList::tr("ID %1 · slot %2 (same ID as slot %3)").arg(id, slot, numbers.first())
        : ServoList::tr("ID %1 · slot %2 (same ID as slots %3)")
              .arg(id, slot, WindowText::listed(numbers));
}

// ID and slot together make a servo: the same ID in another slot, or a slot taken over by another
// ID, counts as a different one.
bool same_servo(const ServoSession::HeardServo &a, const ServoSession::HeardServo &b)
{
    return a.app_id == b.app_id && a.slot == b.slot;
}

bool same(const QList<ServoSession::HeardServo> &a, const QList<ServoSession::HeardServo> &b)
{
    if (a.size() != b.size())
        return false;
    // The silent flag counts too, as it changes an entry's text and whether it can be chosen.
    for (int i = 0; i < a.size(); ++i)
        if (!same_servo(a[i], b[i]) || a[i].silent != b[i].silent)
            return false;
    return true;
}

} // namespace

ServoList::ServoList(QWidget *parent)
    : QComboBox(parent)
    , servos(new QStandardItemModel(this))
{
    setModel(servos);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // An entry of the longest ID and slot shows whole, however narrow the
    // window's other captions make its column (in Chinese, say).
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString longest = entry_text({65535, 31, false}, {});
    const QSize text(fontMetrics().horizontalAdvance(longest), fontMetrics().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width());
    setEnabled(false);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &ServoList::chosen);
}

void ServoList::show_servos(const QList<ServoSession::HeardServo> &heard,
    const std::optional<ServoSession::HeardServo> &held)
{
    QList<ServoSession::HeardServo> entries = heard;
    int row = -1;
    if (held) {
        const auto found = std::find_if(entries.begin(), entries.end(),
            [&](const ServoSession::HeardServo &servo) { return same_servo(servo, *held); });
        if (found == entries.end()) {
            // Not heard on this link, or its slot names another ID now: still
            // the servo the window holds.
            const auto at = std::find_if(entries.begin(), entries.end(),
                [&](const ServoSession::HeardServo &servo) { return servo.slot > held->slot; });
            row = int(at - entries.begin());
            entries.insert(row, *held);
        } else {
            row = int(found - entries.begin());
            entries[row].silent = entries[row].silent || held->silent;
        }
    }
    if (same(entries, listed) && row == held_row)
        return;
    // Redrawing passes through other entries; only the outcome counts.
    const QSignalBlocker quiet(this);
    if (!same(entries, listed)) {
        listed = entries;
        servos->clear();
        const QMap<std::uint16_t, QList<int>> shared = answering_shared_ids(entries);
        for (const ServoSession::HeardServo &servo : entries) {
            QList<int> sharing = servo.silent ? QList<int>() : shared.value(servo.app_id);
            sharing.removeAll(servo.slot);
            auto *item = new QStandardItem(entry_text(servo, sharing));
            // What a shared ID means, where the entry is pointed at.
            if (!sharing.isEmpty())
                item->setToolTip(WindowText::id_clash(servo.app_id, shared.value(servo.app_id)));
            item->setData(servo.app_id, AppIdRole);
            item->setData(servo.slot, SlotRole);
            // A silent servo cannot be chosen: nothing would answer its reads.
            item->setEnabled(!servo.silent);
            servos->appendRow(item);
        }
    }
    held_row = row;
    setCurrentIndex(row);
    setEnabled(!listed.isEmpty());
    update();
}

QStringList ServoList::entries() const
{
    QStringList texts;
    for (int row = 0; row < servos->rowCount(); ++row)
        texts << servos->item(row)->text();
    return texts;
}

QString ServoList::shown_text() const
{
    if (currentIndex() >= 0)
        return currentText();
    if (listed.isEmpty())
        return tr("No servo heard");
    // English says one servo without a number's plural; other languages
    // have forms for every count.
    return listed.size() == 1 ? tr("1 servo heard")
                              : tr("%n servos heard", nullptr, int(listed.size()));
}

// Qt 5 leaves a closed list without a chosen entry blank and Qt 6 shows
// the placeholder whatever is listed: both say what the list holds instead.
void ServoList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = shown_text();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ServoList::chosen(int row)
{
    if (row < 0 || row >= listed.size())
        return;
    // Choosing the entry already held is no change and is not passed on.
    if (row != held_row)
        emit picked(listed[row].app_id, listed[row].slot);
}
