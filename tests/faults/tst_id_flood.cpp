// A misbehaving device on the bus makes up new application IDs, nine a
// poll, from before the real servo answers. The servo list holds what the
// bus can carry, the window stays responsive, and a made-up servo that got
// attached is reported for not answering its reads instead of being read
// for ever.

#include "app/servo_window.h"
#include "link/bus_frame.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QtTest>

namespace {

using Fixture = WindowRig;
constexpr int FLOOD_SLOT = 9;
constexpr int POLLS = 2000;
constexpr int IDS_PER_POLL = 9;

QByteArray data_frame(std::uint16_t app_id, int slot)
{
    QByteArray frame = BusFrame::make(BusFrame::PRIM_DATA, app_id);
    BusFrame::address(frame, slot);
    return frame;
}

} // namespace

class tst_id_flood : public QObject
{
    Q_OBJECT

private slots:
    void made_up_ids_cannot_swamp_the_window();
};

void tst_id_flood::made_up_ids_cannot_swamp_the_window()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.window().session().set_read_patience(300);
    auto *list = qobject_cast<QComboBox *>(fx.widget("servoList"));

    std::uint16_t made_up = 1000;
    for (int poll = 0; poll < POLLS; ++poll) {
        for (int i = 0; i < IDS_PER_POLL; ++i)
            fx.receive(data_frame(made_up++, FLOOD_SLOT));
        if (poll % 2 == 1)
            fx.receive(Fixture::data_frame(Fixture::APP_ID));
        if (poll % 100 == 0)
            QCoreApplication::processEvents();
    }
    // The first made-up ID was attached; the list names one servo per slot.
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(1000));
    QTRY_COMPARE(list->count(), 3);
    QVERIFY(list->count() <= BusFrame::SLOT_COUNT + 1);

    // It never answers its reads: the status line says so before long.
    QTRY_VERIFY2_WITH_TIMEOUT(fx.window().status_text().contains("does not answer"),
        qPrintable(fx.window().status_text()), Fixture::LINE_WAIT_MS);
    const int beats = fx.heartbeats();
    QTRY_VERIFY(fx.heartbeats() > beats + 3);

    // The user picks the real servo, which is read.
    int real = -1;
    for (int row = 0; row < list->count(); ++row)
        if (list->itemText(row).startsWith(QStringLiteral("ID 258 ")))
            real = row;
    QVERIFY(real >= 0);
    emit list->activated(real);
    QCOMPARE(fx.window().attached_app_id(), Fixture::APP_ID);
    QCOMPARE(fx.window().session().read_position(), 0);
}

QTEST_MAIN(tst_id_flood)
#include "tst_id_flood.moc"
