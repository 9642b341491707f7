#pragma once
// The test every All Delete row makes before it deletes anything.
#include "core/tree.h"

// 1 when the request is a put or set of exactly "true", else 0.
int alldelete_isputtrue(const ClientReqData_t* req);
