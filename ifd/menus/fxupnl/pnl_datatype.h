#pragma once
// Where a panel data file lives on the panel side: the panel's data-LAN host name and the file
// name of a panel data type, for the file-access helper's request files.
#include <cstddef>

// host: the data-LAN host name; name: the data type's file name (numbered types with the
// number as four digits), each cut to its buffer. A type without a file leaves both empty. 0,
// or -1 when a buffer is missing.
int mk_datatype_hostpath(int datatype, int number, char* host, char* name, size_t hostsize,
                         size_t namesize);
