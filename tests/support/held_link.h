#pragma once

#include "link/serial_thread.h"

/// A link worker without a line, for driving a window by hand: it reports an
/// open port and a settled line at once, then holds until it is stopped,
/// sending nothing. Its cycle steps (take_input, next_frame) are driven by
/// whoever made it, and what the window queues stays in its queue until
/// taken.
class HeldLink : public SerialThread
{
    Q_OBJECT

public:
    using SerialThread::SerialThread;

    /// A LinkMaker that makes held links.
    static LinkMaker maker();

protected:
    void run() override;
};
