#pragma once

// The window's port list reads the machine's ports through the link's listing,
// which needs no widgets: the command line lists them too.
#include "link/serial_ports.h"
