// Placeholder until the status panes lands.
#include "widgets/st.h"

int ST_Create(void* definition, int) { return definition ? 0 : 1; }
int ST_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int GL_ST_area_update_draw(int) { return 0; }
