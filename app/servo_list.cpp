#include "app/servo_list.h"

#include <QStandardItemModel>

#include <utility>

namespace {

enum Role {
    AppIdRole = Qt::UserRole,
    SlotRole,
};

QString entry_text(std::uint16_t app_id, int slot, bool silent)
{
    const QString text = QStringLiteral("ID %1 · slot %2").arg(app_id).arg(slot);
    return silent ? text + QStringLiteral(" (silent)") : text;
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

void ServoList::forget_all()
{
    servos->clear();
    attached_app_id = 0;
    attached_slot = -1;
    setCurrentIndex(-1);
    setEnabled(false);
}

void ServoList::heard(std::uint16_t app_id, int slot)
{
    const int row = find(app_id, slot);
    if (row >= 0) {
        set_silent(row, false);
        return;
    }
    // In slot order, so that the list reads like the bus.
    int at = 0;
    while (at < servos->rowCount()
        && std::make_pair(
               servos->item(at)->data(SlotRole).toInt(), servos->item(at)->data(AppIdRole).toInt())
            < std::make_pair(slot, int(app_id)))
        ++at;
    auto *item = new QStandardItem(entry_text(app_id, slot, false));
    item->setData(app_id, AppIdRole);
    item->setData(slot, SlotRole);
    // Inserting moves the shown entry; the attached servo stays shown.
    const QSignalBlocker quiet(this);
    servos->insertRow(at, item);
    show_attached(attached_app_id, attached_slot);
    setEnabled(true);
}

void ServoList::slot_silent(int slot)
{
    for (int row = 0; row < servos->rowCount(); ++row)
        if (servos->item(row)->data(SlotRole).toInt() == slot)
            set_silent(row, true);
}

void ServoList::show_attached(std::uint16_t app_id, int slot)
{
    attached_app_id = app_id;
    attached_slot = slot;
    const QSignalBlocker quiet(this);
    setCurrentIndex(app_id == 0 ? -1 : find(app_id, slot));
}

QStringList ServoList::entries() const
{
    QStringList texts;
    for (int row = 0; row < servos->rowCount(); ++row)
        texts << servos->item(row)->text();
    return texts;
}

int ServoList::find(std::uint16_t app_id, int slot) const
{
    for (int row = 0; row < servos->rowCount(); ++row) {
        const QStandardItem *item = servos->item(row);
        if (item->data(AppIdRole).toInt() == app_id && item->data(SlotRole).toInt() == slot)
            return row;
    }
    return -1;
}

void ServoList::set_silent(int row, bool silent)
{
    QStandardItem *item = servos->item(row);
    // Every data frame says its servo is heard: setting what the entry
    // already says would still redraw the list each time.
    if (item->isEnabled() == !silent)
        return;
    const auto app_id = static_cast<std::uint16_t>(item->data(AppIdRole).toInt());
    item->setText(entry_text(app_id, item->data(SlotRole).toInt(), silent));
    // A silent servo cannot be chosen: nothing would answer its reads.
    item->setEnabled(!silent);
}

void ServoList::chosen(int row)
{
    const QStandardItem *item = servos->item(row);
    if (!item)
        return;
    const auto app_id = static_cast<std::uint16_t>(item->data(AppIdRole).toInt());
    const int slot = item->data(SlotRole).toInt();
    if (app_id == attached_app_id && slot == attached_slot)
        return;
    emit picked(app_id, slot);
}
