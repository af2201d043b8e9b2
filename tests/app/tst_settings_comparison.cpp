// The comparison shown before a load, worked with the keyboard alone: Tab
// goes from the table to the buttons and round, the arrows move inside the
// table.

#include "app/settings_comparison.h"
#include "config/parameter_items.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

/// A servo as new, and a file that differs from it in P1.
struct Compared
{
    Compared()
    {
        int value = 0;
        for (std::uint8_t item : servo_param_prims)
            held.insert(item, value++);
        file.app_id = 259;
        file.slot = 2;
        file.values = held;
        file.values.insert(P1, 77);
    }

    QMap<std::uint8_t, int> held;
    ServoSettings file;
};

QString focused()
{
    QWidget *widget = QApplication::focusWidget();
    if (!widget)
        return QStringLiteral("(none)");
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    return widget->objectName();
}

} // namespace

class tst_settings_comparison : public QObject
{
    Q_OBJECT

private slots:
    void tab_leaves_the_table_and_arrows_stay_in_it();
};

void tst_settings_comparison::tab_leaves_the_table_and_arrows_stay_in_it()
{
    const Compared compared;
    SettingsComparison dialog(
        compared.held, QStringLiteral("ID 258 in slot 1"), compared.file, "arm.json");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("settings_table"));
    QVERIFY(table);
    table->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focused(), QStringLiteral("settings_table"));

    // The arrows go from row to row.
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(focused(), QStringLiteral("settings_table"));

    // Tab reaches both buttons and comes back to the table; Shift+Tab too.
    QStringList tabbed;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << focused();
    }
    QCOMPARE(tabbed.last(), QStringLiteral("settings_table"));
    tabbed.removeLast();
    tabbed.sort();
    QCOMPARE(tabbed, QStringList({"Cancel", "Write 1 setting"}));
    QTest::keyClick(table, Qt::Key_Backtab);
    QVERIFY2(focused() != QLatin1String("settings_table"), qPrintable(focused()));
}

QTEST_MAIN(tst_settings_comparison)
#include "tst_settings_comparison.moc"
