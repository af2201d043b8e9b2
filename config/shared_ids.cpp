/*
 * Groups the answering slots by ID in one pass, then keeps the groups of two or more; silent
 * servos are dropped before the grouping.
 */
#include "config/shared_ids.h"

QMap<std::uint16_t, QList<int>> answering_shared_ids(const QList<ServoSession::HeardServo> &heard)
{
    QMap<std::uint16_t, QList<int>> slots_of;
    for (const ServoSession::HeardServo &servo : heard)
        if (!servo.silent)
            slots_of[servo.app_id] << servo.slot;
    QMap<std::uint16_t, QList<int>> shared;
    for (auto it = slots_of.cbegin(); it != slots_of.cend(); ++it)
        if (it.value().size() > 1)
            shared.insert(it.key(), it.value());
    return shared;
}
