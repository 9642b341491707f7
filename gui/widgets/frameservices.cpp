/*
 * Defines the hook pointers behind the header's inline Frame_ calls, so widgets reach page code
 * without depending on the pages.
 */
#include "widgets/frameservices.h"

KW4_HOOK(Frame_MenuMacroEditHook, int (*)());
KW4_HOOK(Frame_MenuMacroAutoStoreHook, int (*)());
KW4_HOOK(Frame_MenuMacroDrawHook, int (*)());
KW4_HOOK(Frame_MenuMacroInsertHook, int (*)());
KW4_HOOK(Frame_AllPageSelectHook, int (*)(int x, int y));
KW4_HOOK(Frame_AllPageDispHook, int (*)(int mode));
KW4_HOOK(Frame_ExternalHddMenuHook, int (*)());
KW4_HOOK(Frame_FavouriteColourHook, int (*)(int button));
