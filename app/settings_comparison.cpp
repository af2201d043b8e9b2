/*
 * Lays the servo's values and the file's values out as text in a read-only table, once, while the
 * dialog is constructed. One list of differing items decides both which rows are marked and the
 * number on the write button. Nothing is written from here: the buttons only accept or reject the
 * dialog, and SettingsTransfer acts on that result.
 */
#include "app/settings_comparison.h"

#include "config/parameter_items.h"
#include "link/echoed_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

SettingsComparison::SettingsComparison(const QMap<std::uint8_t, int> &held, const QString &servo,
    const ServoSettings &file, const QString &file_name, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("settings_comparison"));
    setWindowTitle(tr("Load settings"));

    // SettingsTransfer::load_from makes the same call on the same values to build its writes, so
    // the rows marked here are the ones sent. Filtering in one place only would break that match.
    const QList<std::uint8_t> changes = file.differing_from(held);

    // Both texts go into a single arg() call, so a file name that itself contains "%2" is not
    // taken for a placeholder.
    auto *intro = new QLabel(
        tr("%1 against the servo %2. The settings marked will be written to the servo, saved and "
           "read back, one after another.")
            .arg(echoed(file_name), servo),
        this);
    intro->setWordWrap(true);

    const QString from = file.saved_at.isValid()
        ? tr("File (ID %1, %2)")
              .arg(QString::number(file.app_id),
                  file.saved_at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")))
        : tr("File (ID %1)").arg(file.app_id);
    auto *table = new QTableWidget(int(servo_param_prims.size()), 3, this);
    table->setObjectName(QStringLiteral("settings_table"));
    table->setAccessibleName(tr("Settings: what the servo holds beside what the file holds"));
    table->setHorizontalHeaderLabels({tr("Setting"), tr("Servo holds"), from});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the buttons; the arrows move inside it.
    table->setTabKeyNavigation(false);
    // Counts along with the loop over servo_param_prims, whose size also set the row count, so
    // each item gets a row, changed or not.
    int row = 0;
    for (std::uint8_t item : servo_param_prims) {
        const bool differs = changes.contains(item);
        const QString wanted = value_text(item, file.values.value(item));
        const QStringList cells{item_title(item), value_text(item, held.value(item)),
            differs ? tr("%1  (will be written)").arg(wanted) : wanted};
        for (int column = 0; column < cells.size(); ++column) {
            auto *cell = new QTableWidgetItem(cells[column]);
            if (differs) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setBackground(QColor(0xff, 0xf2, 0xb3));
            }
            table->setItem(row, column, cell);
        }
        ++row;
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Measured after the columns are fitted to their texts; earlier, the header's length would not
    // reflect them.
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth());
    table->setMinimumHeight(table->verticalHeader()->length() + table->horizontalHeader()->height()
        + 2 * table->frameWidth());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // One change has its own text because %n without a loaded translation only inserts the number,
    // giving "Write 1 settings". Zero does not occur from load_from, which returns before opening
    // the dialog.
    QPushButton *write = buttons->addButton(changes.size() == 1
            ? tr("Write 1 setting")
            : tr("Write %n settings", nullptr, int(changes.size())),
        QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("write_settings"));
    write->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // A window does not grow for a wrapped text by itself: its height at the
    // window's width is asked for up front.
    layout->activate();
    setMinimumHeight(layout->totalHeightForWidth(minimumSizeHint().width()));
    adjustSize();
}
