#include "app/port_list.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

#include <utility>

namespace {

enum Role {
    PortNameRole = Qt::UserRole,
    MissingRole,
};

/// Room for a port name such as ttyUSB0 or /dev/ttyACM10; a longer one is cut.
constexpr int SHOWN_CHARACTERS = 14;

} // namespace

PortList::PortList(PortLister lister, QWidget *parent)
    : QComboBox(parent)
    , list_ports(std::move(lister))
{
    // The width follows the character count set next, not the entries.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(SHOWN_CHARACTERS);
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PortList::show_chosen_port_in_tooltip);
}

void PortList::refresh()
{
    const QString chosen = chosen_port();
    const bool first_time = !std::exchange(read_once, true);
    const QList<SerialPortEntry> ports = list_ports ? list_ports() : QList<SerialPortEntry>();
    {
        // Filling the list passes through other entries; only the outcome counts.
        const QSignalBlocker quiet(this);
        clear();
        for (const SerialPortEntry &port : ports) {
            addItem(port.name);
            const QString description = port_description(port);
            setItemData(count() - 1, port.name, PortNameRole);
            setItemData(count() - 1,
                description.isEmpty() ? port.name : tr("%1 — %2").arg(port.name, description),
                Qt::ToolTipRole);
        }
        int kept = -1;
        for (int row = 0; row < count(); ++row)
            if (itemData(row, PortNameRole).toString() == chosen)
                kept = row;
        if (kept < 0 && !chosen.isEmpty() && !first_time) {
            addItem(tr("%1 (not found)").arg(chosen));
            kept = count() - 1;
            setItemData(kept, chosen, PortNameRole);
            setItemData(kept, true, MissingRole);
            setItemData(kept,
                tr("%1 — not found: plug the adapter back in, or choose another port").arg(chosen),
                Qt::ToolTipRole);
        }
        setCurrentIndex(kept >= 0 ? kept : 0);
    }
    show_chosen_port_in_tooltip();
    emit refreshed();
}

QString PortList::chosen_port() const
{
    return itemData(currentIndex(), PortNameRole).toString();
}

bool PortList::chosen_missing() const
{
    return itemData(currentIndex(), MissingRole).toBool();
}

void PortList::showPopup()
{
    refresh();
    QComboBox::showPopup();
}

// The chosen entry cut in the middle, where a long path has least to say.
void PortList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect text_area
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText
        = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, text_area.width());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    // Drawn once: the ports are read as soon as the window is on the screen.
    if (!read_once && !std::exchange(first_read_due, true))
        QTimer::singleShot(0, this, [this] {
            // Opening the list between the painting and this timer has already read the ports.
            if (!read_once)
                refresh();
        });
}

// Assistive technology reads the same words as the description.
void PortList::show_chosen_port_in_tooltip()
{
    const QString chosen = itemData(currentIndex(), Qt::ToolTipRole).toString();
    const QString words = chosen.isEmpty()
        ? tr("No serial port found; plug in the adapter")
        : tr("%1; the list is read again whenever it is opened").arg(chosen);
    setToolTip(words);
    if (accessibleDescription() != words)
        setAccessibleDescription(words);
}

QString port_description(const SerialPortEntry &port)
{
    QString text = port.description.trimmed();
    const QString maker = port.manufacturer.trimmed();
    // A maker already named in the description, in whatever case, is not repeated; without a
    // description the maker stands alone.
    if (!maker.isEmpty() && !text.contains(maker, Qt::CaseInsensitive))
        text = text.isEmpty() ? maker : QStringLiteral("%1 (%2)").arg(text, maker);
    return text;
}
