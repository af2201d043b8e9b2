#include "app/accessible_interfaces.h"

#include "app/button_group_focus.h"
#include "app/combo_box_accessible.h"
#include "app/status_line.h"

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

namespace {

bool named_list(const QString &class_name)
{
    return class_name == QLatin1String("PortList") || class_name == QLatin1String("ServoList");
}

QAccessibleInterface *window_accessible(const QString &class_name, QObject *object)
{
    if (named_list(class_name))
        return named_combo_box_accessible(static_cast<QComboBox *>(object));
    if (QAccessibleInterface *group = button_group_focus_accessible(class_name, object))
        return group;
    return status_line_accessible(class_name, object);
}

bool has_own_interface(const QObject *object)
{
    const QString class_name = QLatin1String(object->metaObject()->className());
    return named_list(class_name) || class_name == QLatin1String("StatusLine")
        || class_name == QLatin1String("StatusAlert")
        || class_name == QLatin1String("ButtonGroupFocus");
}

} // namespace

void install_accessible_interfaces(QWidget *window)
{
    // Installed after QApplication's own factory, so asked before it.
    static const bool installed = [] {
        QAccessible::installFactory(&window_accessible);
        return true;
    }();
    Q_UNUSED(installed)
    // A list's name says the entry chosen: choosing another, with the mouse
    // or the arrow keys, changes the name, and a screen reader hears that
    // whatever kinds of events it asked for.
    for (QComboBox *list : window->findChildren<QComboBox *>())
        if (named_list(QLatin1String(list->metaObject()->className())))
            QObject::connect(
                list, QOverload<int>::of(&QComboBox::currentIndexChanged), list, [list] {
                    QAccessibleEvent renamed(list, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&renamed);
                });
    // A widget that announced itself while its base class was being built
    // got the base class's interface; dropped, the next query makes ours.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!has_own_interface(widget))
            continue;
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
