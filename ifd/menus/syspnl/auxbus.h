#pragma once
// The aux bus names and the list request item of the aux bus lists: the names in bus order of
// the panel (row 0 the edit preview, then the aux buses, monitors, frame memories, effects
// channels, utilities, downstream and M/E key buses, external effects feeds and colour
// correctors; five unnamed rows that are never listed), and the encoder that counts the list's
// subscriptions and marks it due on `AuxBus`.
#include "core/tree.h"
#include "menus/valentry.h"

enum { AUXBUS_SOURCE_ROWS = 144 };

// 144 rows {name, bus number} and the end row.
extern const ValEntry_t val_auxbussource[AUXBUS_SOURCE_ROWS + 1];

// Builds no message: 2 and 8 make the list due for every subscriber (send count := subscriber
// count, need-send) from its first name on, 10 and 11 count a subscriber in and out, 3 does
// nothing (0); any other id -1.
int sys_enc_auxbus(ClientReqData_t* req, CmdData_t** out);
