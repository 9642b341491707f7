#pragma once
// Page 9993 "USB Bitmap Display" and its full-screen page 9993.1: the test picture
// video_test.bmp of the USB medium over the whole screen, as a video test picture.
#include "base/message.h"

#define PAGE_USBBITMAP 0x99930000u
#define PAGE_USBBITMAP_DISPLAY 0x99930001u

// 9993.1 (no frame): 1 entering hides the pointer, scans for the USB medium and shows
// "<import path>/video_test.bmp" at (0, 0), or a black screen when it does not load; 0.
// 0 leaving frees the picture and shows the pointer again; 1.
int pc_usb_bmpdisp_create(int flag);
// A touch anywhere goes back to page 9993. 0.
int pc_usb_bmpdisp_proc(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);
// 1 while a picture is held (tests).
int UsbBitmap_Loaded();
