#include "support/held_link.h"

LinkMaker HeldLink::maker()
{
    return [](QObject *owner, const QString &port_name, TickCounters &ticks) -> SerialThread * {
        return new HeldLink(owner, port_name, ticks);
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
