/*
 * Turns a finished copy plan into a dialog that asks before anything is written. Each servo's
 * verdict becomes a sentence in a table row, and the plan's orders and shared IDs decide whether
 * the write button can be pressed. The plan is read only during construction, and the dialog sends
 * nothing itself: its accepted or rejected result is the answer.
 */
#include "app/bus_comparison.h"

#include "app/window_text.h"
#include "config/parameter_items.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sharing list names the other slots only, so the servo's own is added and the whole sorted:
// slot 3 sharing with 5 and 1 is told as 1, 3, 5.
QString clash_of(std::uint16_t app_id, const QList<int> &sharing, int slot)
{
    QList<int> slots_shared = sharing;
    slots_shared << slot;
    std::sort(slots_shared.begin(), slots_shared.end());
    return WindowText::id_clash(app_id, slots_shared);
}

} // namespace

QString BusComparison::planned_text(const BusCopyPlan::Servo &servo)
{
    switch (servo.verdict) {
    case BusCopyPlan::Verdict::Write: {
        // A servo can be due for writing with nothing to change, because frames go to an ID and
        // not to a slot; the row says so instead of staying blank.
        if (servo.changes.isEmpty())
            return tr("Holds these settings already; takes the frames sent to ID %1 all the same.")
                .arg(servo.app_id);
        QStringList changes;
        for (const BusCopyPlan::Change &change : servo.changes)
            changes << tr("%1 from %2 to %3")
                           .arg(item_title(change.item), value_text(change.item, change.held),
                               value_text(change.item, change.wanted));
        return changes.join(QStringLiteral("; "));
    }
    case BusCopyPlan::Verdict::HoldsAlready:
        return tr("Holds these settings already: nothing is written.");
    case BusCopyPlan::Verdict::NotRead:
        return tr("Its settings are not all read: nothing is written. Read all servos first.");
    case BusCopyPlan::Verdict::Silent:
        return tr("Silent: nothing is written.");
    case BusCopyPlan::Verdict::SharedId:
        return tr("%1 Nothing is written to it.")
            .arg(clash_of(servo.app_id, servo.sharing, servo.slot));
    }
    // The switch has no default, so a compiler can warn when a new verdict lacks a case; this
    // return serves a value outside the enumeration.
    return QString();
}

BusComparison::BusComparison(const BusCopyPlan &plan, const QString &source, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("bus_comparison"));
    setWindowTitle(tr("Write settings to the selected servos"));

    auto *intro = new QLabel(tr("%1 beside what each servo selected holds. Each servo is written "
                                "only the settings that differ, each saved and read back; if one "
                                "falls silent, the others go on.")
                                 .arg(source),
        this);
    intro->setWordWrap(true);

    auto *table = new QTableWidget(int(plan.servos.size()), 2, this);
    table->setObjectName(QStringLiteral("bus_changes"));
    table->setAccessibleName(tr("What changes in each servo selected"));
    table->setHorizontalHeaderLabels({tr("Servo"), tr("What changes")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves on to the next control instead of stepping through the cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    int row = 0;
    for (const BusCopyPlan::Servo &servo : plan.servos) {
        const bool written = servo.verdict == BusCopyPlan::Verdict::Write;
        const QStringList cells{
            tr("ID %1 in slot %2").arg(servo.app_id).arg(servo.slot), planned_text(servo)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *cell = new QTableWidgetItem(cells.at(column));
            cell->setToolTip(cells.at(column));
            // Bold follows the verdict, not the list of changes, so a servo that only takes the
            // frames along is bold too.
            if (written) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
            table->setItem(row, column, cell);
        }
        ++row;
    }
    // Measured after the rows are filled, since the width comes from their contents.
    table->resizeColumnToContents(0);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumWidth(640);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The accept role makes the button box emit accepted(), which closes the dialog with that
    // result further down.
    write = buttons->addButton(tr("Write, save and read back"), QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("write_to_selected"));
    write->setDefault(true);
    // Without orders there is nothing to send, and only Cancel is left.
    write->setEnabled(!plan.orders.isEmpty());

    // Slots that share an ID cannot be told apart by the frames: written at
    // all, they are written alike, and the person says that is meant.
    if (!plan.shared_written.isEmpty()) {
        QStringList clashes;
        for (auto it = plan.shared_written.cbegin(); it != plan.shared_written.cend(); ++it)
            clashes << WindowText::id_clash(it.key(), it.value());
        auto *clash = new QLabel(clashes.join(QLatin1Char(' ')), this);
        clash->setObjectName(QStringLiteral("shared_ids"));
        clash->setWordWrap(true);
        layout->addWidget(clash);
        confirm_shared = new QCheckBox(
            tr("Write to every slot that shares an ID: they all take the same frames"), this);
        confirm_shared->setObjectName(QStringLiteral("confirm_shared_ids"));
        layout->addWidget(confirm_shared);
        // Replaces the state set from the orders above: the button now follows the check box, and
        // unchecking it disables the button again.
        write->setEnabled(false);
        connect(confirm_shared, &QCheckBox::toggled, write, &QPushButton::setEnabled);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->activate();
    // The labels wrap, so the height needed depends on the width. Asking for it at the narrowest
    // width gives the tallest case, and the layout is activated first so that it counts the
    // widgets just added.
    setMinimumHeight(layout->totalHeightForWidth(minimumSizeHint().width()));
    adjustSize();
}
