#include "app/port_list.h"

PortList::PortList(PortLister lister, QWidget *parent)
    : QComboBox(parent)
    , list_ports(std::move(lister))
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PortList::show_chosen_port_in_tooltip);
    refresh();
}

void PortList::refresh()
{
    const QString chosen = currentText();
    const QList<SerialPortEntry> ports = list_ports ? list_ports() : QList<SerialPortEntry>();
    {
        // Filling the list passes through other entries; only the outcome counts.
        const QSignalBlocker quiet(this);
        clear();
        for (const SerialPortEntry &port : ports) {
            addItem(port.name);
            const QString description = port_description(port);
            setItemData(count() - 1,
                description.isEmpty() ? port.name : port.name + QStringLiteral(" — ") + description,
                Qt::ToolTipRole);
        }
        const int kept = findText(chosen);
        setCurrentIndex(kept >= 0 ? kept : 0);
    }
    show_chosen_port_in_tooltip();
}

void PortList::showPopup()
{
    refresh();
    QComboBox::showPopup();
}

void PortList::show_chosen_port_in_tooltip()
{
    const QString chosen = itemData(currentIndex(), Qt::ToolTipRole).toString();
    setToolTip(chosen.isEmpty()
            ? QStringLiteral("No serial port found; plug in the adapter")
            : QStringLiteral("%1; the list is read again whenever it is opened").arg(chosen));
}

QString port_description(const SerialPortEntry &port)
{
    QString text = port.description.trimmed();
    const QString maker = port.manufacturer.trimmed();
    if (!maker.isEmpty() && !text.contains(maker, Qt::CaseInsensitive))
        text = text.isEmpty() ? maker : QStringLiteral("%1 (%2)").arg(text, maker);
    return text;
}
