// The queue between the window's thread and the link worker: frames leave in
// the order they were put in, a transaction's frames leave together and are
// marked as such, and two threads filling it while a third empties it lose,
// double or interleave nothing.

#include "link/frame_queue.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QByteArray frame(int producer, int transaction, int part)
{
    return QByteArray::number(producer) + ':' + QByteArray::number(transaction) + ':'
        + QByteArray::number(part);
}

} // namespace

class tst_frame_queue : public QObject
{
    Q_OBJECT

private slots:
    void a_transaction_is_marked_until_its_last_frame();
    void filled_by_two_threads_and_emptied_by_a_third();
};

void tst_frame_queue::a_transaction_is_marked_until_its_last_frame()
{
    FrameQueue queue;
    QCOMPARE(queue.push("a"), quint64(0));
    QCOMPARE(queue.push_transaction({"write", "save", "read back"}), quint64(1));
    QCOMPARE(queue.push("b"), quint64(4));
    QCOMPARE(queue.size(), 5);
    QCOMPARE(queue.snapshot(), QList<QByteArray>({"a", "write", "save", "read back", "b"}));

    QList<std::pair<QByteArray, bool>> taken;
    while (const std::optional<FrameQueue::Taken> next = queue.try_pop())
        taken.append({next->frame, next->continues});
    const QList<std::pair<QByteArray, bool>> expected{
        {"a", false}, {"write", true}, {"save", true}, {"read back", false}, {"b", false}};
    QCOMPARE(taken, expected);
    QCOMPARE(queue.size(), 0);
    QVERIFY(!queue.try_pop());
    // Numbers go on counting: a frame's number is never given twice.
    QCOMPARE(queue.push("c"), quint64(5));
}

void tst_frame_queue::filled_by_two_threads_and_emptied_by_a_third()
{
    constexpr int PRODUCERS = 2;
    constexpr int TRANSACTIONS = 2000;
    constexpr int PARTS = 3;
    constexpr int FRAMES = PRODUCERS * TRANSACTIONS * PARTS;
    FrameQueue queue;
    std::atomic_int producing{PRODUCERS};
    QList<quint64> numbers[PRODUCERS];
    std::vector<std::thread> producers;
    for (int producer = 0; producer < PRODUCERS; ++producer)
        producers.emplace_back(std::thread([&, producer] {
            for (int transaction = 0; transaction < TRANSACTIONS; ++transaction) {
                QList<QByteArray> frames;
                for (int part = 0; part < PARTS; ++part)
                    frames << frame(producer, transaction, part);
                numbers[producer] << queue.push_transaction(frames);
            }
            --producing;
        }));

    QList<FrameQueue::Taken> taken;
    while (taken.size() < FRAMES) {
        if (const std::optional<FrameQueue::Taken> next = queue.try_pop())
            taken.append(*next);
        else if (producing == 0 && queue.size() == 0)
            break;
        else
            std::this_thread::yield();
    }
    for (std::thread &producer : producers)
        producer.join();
    QCOMPARE(taken.size(), FRAMES);

    // Each transaction's frames leave one after another, marked until the
    // last; each producer's transactions leave in the order it put them in.
    int next_transaction[PRODUCERS] = {};
    for (int i = 0; i < taken.size(); i += PARTS) {
        const int producer = taken[i].frame.split(':').first().toInt();
        QVERIFY(producer >= 0 && producer < PRODUCERS);
        for (int part = 0; part < PARTS; ++part) {
            QCOMPARE(taken[i + part].frame, frame(producer, next_transaction[producer], part));
            QCOMPARE(taken[i + part].continues, part + 1 < PARTS);
        }
        ++next_transaction[producer];
    }

    // The numbers handed out: each transaction's first, none given twice,
    // none skipped.
    QList<quint64> all = numbers[0] + numbers[1];
    std::sort(all.begin(), all.end());
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], quint64(i * PARTS));
}

QTEST_GUILESS_MAIN(tst_frame_queue)
#include "tst_frame_queue.moc"
