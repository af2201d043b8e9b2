/*
 * Turns wanted values and the chosen servos' read values into a plan, sending nothing itself. Each
 * servo is first judged alone, then servos sharing an ID have their verdicts levelled, and only
 * then are the differing items merged into orders. That sequence matters, because the orders are
 * built purely from the levelled verdicts.
 */
#include "config/bus_copy_plan.h"

#include "config/settings_table.h"

#include <algorithm>

namespace {

using Verdict = BusCopyPlan::Verdict;

// An item absent from either map compares as 0, so make() calls this only once the servo's map has
// as many entries as there are settings.
QList<BusCopyPlan::Change> changes_of(
    const QMap<std::uint8_t, int> &held, const QMap<std::uint8_t, int> &wanted)
{
    QList<BusCopyPlan::Change> changes;
    for (std::uint8_t item : servo_param_prims)
        if (held.value(item) != wanted.value(item))
            changes << BusCopyPlan::Change{item, held.value(item), wanted.value(item)};
    return changes;
}

} // namespace

BusCopyPlan BusCopyPlan::make(const QMap<std::uint8_t, int> &wanted, const QList<Chosen> &chosen,
    const QMap<std::uint16_t, QList<int>> &shared)
{
    // Silent servos are left out here, so a silent slot listed as sharing an ID counts as a
    // partner that cannot be written, even when chosen.
    QList<int> chosen_slots;
    for (const Chosen &servo : chosen)
        if (servo.answering)
            chosen_slots << servo.slot;

    BusCopyPlan plan;
    for (const Chosen &servo : chosen) {
        Servo planned{servo.app_id, servo.slot, Verdict::Write, {}, shared.value(servo.app_id)};
        planned.sharing.removeAll(servo.slot);
        const bool partner_left_out = std::any_of(planned.sharing.begin(), planned.sharing.end(),
            [&chosen_slots](int slot) { return !chosen_slots.contains(slot); });
        // The first match wins: a servo that is both silent and unread stays Silent, which the
        // levelling below relies on to skip it.
        if (!servo.answering)
            planned.verdict = Verdict::Silent;
        else if (partner_left_out)
            planned.verdict = Verdict::SharedId;
        else if (servo.values.size() < int(servo_param_prims.size()))
            planned.verdict = Verdict::NotRead;
        else {
            planned.changes = changes_of(servo.values, wanted);
            planned.verdict = planned.changes.isEmpty() ? Verdict::HoldsAlready : Verdict::Write;
        }
        plan.servos << planned;
    }

    // Slots that share an ID take the same frames: all of them are written,
    // or none is.
    QMap<std::uint16_t, QList<int>> members;
    for (int index = 0; index < plan.servos.size(); ++index)
        if (shared.contains(plan.servos.at(index).app_id))
            members[plan.servos.at(index).app_id] << index;
    for (const QList<int> &group : members) {
        const auto verdict_of = [&plan](int index) { return plan.servos.at(index).verdict; };
        // Both flags are taken before any verdict changes, so the result does not depend on the
        // order within the group. If slot 5 holds everything and slot 9 differs, both become
        // Write, and slot 5 keeps its empty list of changes.
        const bool any_unwritable = std::any_of(group.begin(), group.end(), [&](int index) {
            return verdict_of(index) == Verdict::NotRead || verdict_of(index) == Verdict::SharedId;
        });
        const bool any_written = std::any_of(group.begin(), group.end(),
            [&](int index) { return verdict_of(index) == Verdict::Write; });
        for (int index : group) {
            Servo &servo = plan.servos[index];
            if (servo.verdict == Verdict::Silent)
                continue;
            if (any_unwritable)
                servo.verdict = Verdict::SharedId;
            else if (any_written)
                servo.verdict = Verdict::Write;
        }
    }

    // One order per ID, its settings in the read sequence's order.
    QList<std::uint16_t> written_ids;
    QMap<std::uint16_t, QList<std::uint8_t>> items_of;
    for (const Servo &servo : plan.servos) {
        if (servo.verdict != Verdict::Write)
            continue;
        if (!written_ids.contains(servo.app_id))
            written_ids << servo.app_id;
        // Merges what the slots of one ID lack: if one differs in p1 and its partner in range, the
        // order carries both.
        for (const Change &change : servo.changes)
            if (!items_of[servo.app_id].contains(change.item))
                items_of[servo.app_id] << change.item;
        if (shared.contains(servo.app_id))
            plan.shared_written[servo.app_id] << servo.slot;
    }
    for (std::uint16_t app_id : written_ids) {
        BusWriter::Order order{app_id, {}};
        for (std::uint8_t item : servo_param_prims)
            if (items_of.value(app_id).contains(item))
                order.writes.append({item, wanted.value(item)});
        plan.orders << order;
    }
    return plan;
}

int BusCopyPlan::servos_written() const
{
    // Counts servos, not orders: two slots written under one ID count as two.
    return int(std::count_if(servos.begin(), servos.end(),
        [](const Servo &servo) { return servo.verdict == Verdict::Write; }));
}
