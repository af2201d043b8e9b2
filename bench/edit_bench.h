#pragma once

#include <vector>

/// Return pressed in the P1 field, followed to the servo and back to the
/// status line.
struct EditRun
{
    int trials = 0;
    /// Milliseconds from Return to the write, and to the save, reaching the servo.
    std::vector<double> write_ms, save_ms;
    /// Milliseconds from Return to the status line saying the value was saved and read back.
    std::vector<double> saved_ms;
    /// Trials whose write was the first frame sent after Return, and whose
    /// save was the frame right after the write.
    int write_next_cycle = 0, save_cycle_after = 0;
    /// Frames that were already on their way to the bus when Return was
    /// handled; they are not counted as cycles.
    int in_flight = 0;
    /// For a write that was not the next frame: how long after the write was
    /// queued each frame before it was heard, in milliseconds.
    std::vector<double> extra_frame_ms;
    /// The servo holds the last value entered, saved.
    bool servo_holds_last = false;
};

/// Attaches a servo, then enters \a trials values into the P1 field, one
/// Return each. Each Return waits for the previous value's read-back, then
/// for a random part of the poll round, so that it falls at varying phases.
EditRun measure_edits(int trials);
