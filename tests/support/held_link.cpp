/*
 * Supplies a worker whose thread announces an open, polling port, then only sleeps, checking every
 * 2 ms whether to end.
 */
#include "support/held_link.h"

LinkMaker HeldLink::maker()
{
    return [](const QString &port_name, TickCounters &ticks) -> std::unique_ptr<SerialThread> {
        return std::make_unique<HeldLink>(nullptr, port_name, ticks);
    };
}

void HeldLink::run()
{
    const std::lock_guard<std::mutex> living(lifetime);
    emit port_opened();
    emit polling_started();
    while (is_running())
        QThread::msleep(2);
}
