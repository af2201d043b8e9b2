#include "app/servo_list.h"

#include <QStandardItemModel>

namespace {

enum Role {
    AppIdRole = Qt::UserRole,
    SlotRole,
};

QString entry_text(const ServoSession::HeardServo &servo)
{
    const QString text = QStringLiteral("ID %1 · slot %2").arg(servo.app_id).arg(servo.slot);
    return servo.silent ? text + QStringLiteral(" (silent)") : text;
}

bool same(const QList<ServoSession::HeardServo> &a, const QList<ServoSession::HeardServo> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].app_id != b[i].app_id || a[i].slot != b[i].slot || a[i].silent != b[i].silent)
            return false;
    return true;
}

} // namespace

ServoList::ServoList(QWidget *parent)
    : QComboBox(parent)
    , servos(new QStandardItemModel(this))
{
    setModel(servos);
    setPlaceholderText(QStringLiteral("No servo heard"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setEnabled(false);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &ServoList::chosen);
}

void ServoList::show_servos(
    const QList<ServoSession::HeardServo> &heard, std::uint16_t app_id, int slot)
{
    if (same(heard, listed) && app_id == attached_app_id && slot == attached_slot)
        return;
    // Redrawing passes through other entries; only the outcome counts.
    const QSignalBlocker quiet(this);
    if (!same(heard, listed)) {
        listed = heard;
        servos->clear();
        for (const ServoSession::HeardServo &servo : heard) {
            auto *item = new QStandardItem(entry_text(servo));
            item->setData(servo.app_id, AppIdRole);
            item->setData(servo.slot, SlotRole);
            // A silent servo cannot be chosen: nothing would answer its reads.
            item->setEnabled(!servo.silent);
            servos->appendRow(item);
        }
    }
    attached_app_id = app_id;
    attached_slot = slot;
    int shown = -1;
    for (int row = 0; app_id != 0 && row < listed.size(); ++row)
        if (listed[row].app_id == app_id && listed[row].slot == slot)
            shown = row;
    setCurrentIndex(shown);
    setEnabled(!listed.isEmpty());
}

QStringList ServoList::entries() const
{
    QStringList texts;
    for (int row = 0; row < servos->rowCount(); ++row)
        texts << servos->item(row)->text();
    return texts;
}

void ServoList::chosen(int row)
{
    if (row < 0 || row >= listed.size())
        return;
    const ServoSession::HeardServo &servo = listed[row];
    if (servo.app_id == attached_app_id && servo.slot == attached_slot)
        return;
    emit picked(servo.app_id, servo.slot);
}
