#include "core/alldelete.h"

#include <cstring>

#include "core/parser.h"

int alldelete_isputtrue(const ClientReqData_t* req)
{
    if (!req || (req->cmdid != CMD_PUT && req->cmdid != CMD_SET))
        return 0;
    return strcmp(req->value, "true") == 0 ? 1 : 0;
}
