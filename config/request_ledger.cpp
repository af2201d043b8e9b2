/*
 * Keeps the waiting reads in one list, in the order they were asked, and matches responses to them
 * by item. Sequence reads and transactions share that list, and answering, expiry and take_all()
 * remove what they report, so a read is accounted for at most once.
 */
#include "config/request_ledger.h"

void RequestLedger::sequence_read(std::uint8_t item, qint64 now)
{
    reads.append({item, now, std::nullopt});
}

quint64 RequestLedger::transaction(std::uint8_t item, int value, quint64 first_frame, qint64 now)
{
    const Transaction added{next_id++, item, value, first_frame};
    reads.append({item, now, added});
    return added.id;
}

RequestLedger::Answer RequestLedger::answer(std::uint8_t item)
{
    Answer answer;
    for (int i = 0; i < reads.size(); ++i) {
        if (reads[i].item != item)
            continue;
        const Read read = reads.takeAt(i);
        if (!read.transaction) {
            answer.to = Answer::To::Sequence;
            return answer;
        }
        answer.to = Answer::To::Transaction;
        answer.transaction = *read.transaction;
        // takeAt() moved the later reads down, so the search starts at i itself. With P1 written
        // as 10 and then 20, the first read-back is superseded; a later sequence read does not
        // count.
        for (int later = i; later < reads.size(); ++later)
            if (reads[later].item == item && reads[later].transaction)
                answer.superseded = true;
        return answer;
    }
    return answer;
}

QList<RequestLedger::Overdue> RequestLedger::take_overdue(qint64 asked_before)
{
    QList<Overdue> overdue;
    for (int i = 0; i < reads.size();) {
        if (reads[i].asked >= asked_before) {
            ++i;
            continue;
        }
        // The index stays, because the next read has moved into this place.
        const Read read = reads.takeAt(i);
        overdue.append({!read.transaction, read.item, read.transaction.value_or(Transaction{})});
    }
    return overdue;
}

QList<RequestLedger::Transaction> RequestLedger::take_all()
{
    QList<Transaction> waiting;
    for (const Read &read : reads)
        if (read.transaction)
            waiting.append(*read.transaction);
    // Emptied before the caller acts on the result, so reads added meanwhile are kept.
    reads.clear();
    return waiting;
}

bool RequestLedger::waiting(quint64 id) const
{
    for (const Read &read : reads)
        if (read.transaction && read.transaction->id == id)
            return true;
    return false;
}

std::optional<qint64> RequestLedger::oldest() const
{
    std::optional<qint64> first;
    for (const Read &read : reads)
        if (!first || read.asked < *first)
            first = read.asked;
    return first;
}
