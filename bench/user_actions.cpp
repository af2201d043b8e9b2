/*
 * Acts on the window's widgets through the key events and signals that a user's input would cause,
 * and looks servos up by the text shown in the list.
 */
#include "bench/user_actions.h"

#include "app/servo_window.h"
#include "config/parameter_items.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace UserAction {

namespace {

QComboBox *servo_list(const servoWindow &window)
{
    return window.findChild<QComboBox *>(QStringLiteral("servoList"));
}

} // namespace

void enter_value(QLineEdit *field, int value)
{
    field->setText(QString::number(value));
    // setText alone does not emit returnPressed or editingFinished; the key press is what makes
    // the field report the value.
    QTest::keyClick(field, Qt::Key_Return);
}

bool pick_servo(servoWindow &window, std::uint16_t app_id, int slot)
{
    QComboBox *list = servo_list(window);
    // findText compares the whole entry, so this wording must match the window's: ID 258 in slot 3
    // is looked up as "ID 258 · slot 3".
    const int row
        = list ? list->findText(QStringLiteral("ID %1 · slot %2").arg(app_id).arg(slot)) : -1;
    if (row < 0)
        return false;
    // A click on an entry: the box shows it, then reports the user's choice.
    list->setCurrentIndex(row);
    emit list->activated(row);
    return true;
}

int servos_listed(const servoWindow &window)
{
    const QComboBox *list = servo_list(window);
    return list ? list->count() : 0;
}

QString saved_status(std::uint8_t item, int value)
{
    return QStringLiteral("%1 = %2 saved and read back.")
        .arg(item_title(item), value_text(item, value));
}

} // namespace UserAction
